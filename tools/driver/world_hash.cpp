/*
 * Feeds each body's pose into the hash as seven floats, position before rotation, so the order in
 * which the bodies are found matters.
 */
#include "driver/world_hash.h"

#include "engine/physics/rigidbody.h"
#include "engine/scene/find.h"

namespace bw::driver {

void HashBodies(WorldHash& hash, const std::function<void(const Rigidbody&, const Pose&)>& each) {
    for (const Ref<Rigidbody> body : FindAll<Rigidbody>()) {
        const Pose pose = body->transform().pose();
        const auto [p, q] = pose;
        hash.Add({p.x, p.y, p.z, q.x, q.y, q.z, q.w});
        // The callback is empty by default, and calling an empty `std::function` would throw.
        if (each) each(*body, pose);
    }
}

} // namespace bw::driver
