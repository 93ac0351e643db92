#include "driver/world_hash.h"

#include "engine/physics/rigidbody.h"
#include "engine/scene/find.h"

namespace bw::driver {

void HashBodies(WorldHash& hash) {
    for (const Ref<Rigidbody> body : FindAll<Rigidbody>()) {
        const auto [p, q] = body->transform().pose();
        hash.Add({p.x, p.y, p.z, q.x, q.y, q.z, q.w});
    }
}

} // namespace bw::driver
