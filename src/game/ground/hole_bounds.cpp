/*
 * Passes a ground the shapes that bound its work, placed by this object's own transform, even the
 * bounds of child meshes.
 */
#include "game/ground/hole_bounds.h"

#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "game/ground/ground.h"

namespace bw {

void HoleBounds::Init(Ref<Ground> ground) {
    if (!ground) return;
    const Ref<Collider> col = Get<Collider>();
    if (col.As<BoxCollider>()) {
        for (const Ref<MeshRenderer> shape : GetAllInChildren<MeshRenderer>())
            if (shape->mesh) ground->SetAvailableVerts(shape->mesh->bounds(), transform());
    } else if (const Ref<CapsuleCollider> capsule = col.As<CapsuleCollider>()) {
        ground->SetAvailableVertsInCapsule(capsule->radius(), capsule->height(), transform());
    }
    // Set even if no shape was handed over; only a null ground leaves it as it was.
    used = true;
}

} // namespace bw
