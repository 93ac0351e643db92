// Completes an element template: what its author left out of bodies, joint and trigger.
#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_renderer.h"
#include "game/layers.h"
#include "game/machines/loose/snappable_object.h"

namespace bw {
namespace {

constexpr float kTriggerScale = 1.5f; ///< Of the mesh's size: the hook is taken a little before it touches.

// The search covers the root's own body too, so the main one has to be passed in to be skipped.
Ref<Rigidbody> FirstOtherBody(const Object& root, const Ref<Rigidbody>& main) {
    for (const Ref<Rigidbody>& body : root.GetAllInChildren<Rigidbody>(Inactive::Include))
        if (body != main) return body;
    return nullptr;
}

bool HasTriggerBox(const Object& root) {
    for (const Ref<BoxCollider>& box : root.GetAllInChildren<BoxCollider>(Inactive::Include))
        if (box->isTrigger()) return true;
    return false;
}

} // namespace

void SnappableObject::SetUp() {
    Ref<Rigidbody> main = Get<Rigidbody>();
    if (!main) main = object().Add<Rigidbody>();
    _rigidbody = main;
    // A second body that the template already has becomes the one where the hook takes hold. Only
    // without one is a child made, at the element's origin. No mass is set here: OnCreate replaces
    // a mass of 1 in both bodies.
    toConnect = FirstOtherBody(object(), main);
    if (!toConnect) toConnect = object().Child("ToConnect").At({}).Add<Rigidbody>();
    ConfigurableJoint& lock = toConnect->object().Add<ConfigurableJoint>();
    lock.SetConnectedBody(main);
    lock.SetLinearMotion(JointMotion::Locked);
    matchReference = GetInChildren<MeshRenderer>(Inactive::Include);
    // One trigger box anywhere below, even on an inactive child, is enough to keep the author's
    // own.
    if (matchReference && matchReference->mesh && !HasTriggerBox(object())) {
        const Bounds& shape = matchReference->mesh->bounds();
        // The box grows about the mesh's centre: a mesh of 2 by 1 by 4 m gets a trigger of 3 by
        // 1.5 by 6 m.
        BoxCollider& trigger = object().Add<BoxCollider>(shape.size() * kTriggerScale, shape.center);
        trigger.SetTrigger(true);
    }
    object().SetLayer(layers::kBuilding);
}

} // namespace bw
