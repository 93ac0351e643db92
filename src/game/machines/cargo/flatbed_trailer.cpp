#include "game/machines/cargo/flatbed_trailer.h"

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "game/layers.h"
#include "game/session/events/named_events.h"

namespace bw {
namespace {

constexpr float kRestSpeedSquared = 0.09f; ///< Of a body that has come to rest on the bed, in m²/s².
constexpr int kStrapFrames = 10;           ///< The straps are drawn once in so many frames.
constexpr float kLift = 0.05f;             ///< Metres by which a product is raised off the bed as it is taken.

/// The corners of the body's first mesh, in the body's own space.
std::vector<Vec3> MeshCorners(const Rigidbody& body) {
    const Ref<MeshRenderer> renderer = body.GetInChildren<MeshRenderer>(Inactive::Include);
    if (!renderer || !renderer->mesh) return {};
    std::vector<Vec3> corners;
    for (const Vec3 corner : renderer->mesh->bounds().Corners())
        corners.push_back(body.transform().InverseTransformPoint(renderer->transform().TransformPoint(corner)));
    return corners;
}

} // namespace

// The bed that joins its load.

void FlatbedTrailer::OnCreate() {
    for (int i = 0; i < numberOfJoints; ++i) freeJoints.push_back(AddJoint());
}

FixedJoint& FlatbedTrailer::AddJoint() {
    FixedJoint& joint = (jointsContainer ? *jointsContainer : object()).Add<FixedJoint>();
    // An idle joint holds the pool's body to the bed's, unless they are one body.
    const Ref<Rigidbody> own = GetInParents<Rigidbody>();
    if (own != joint.body()) joint.SetConnectedBody(own);
    return joint;
}

FixedJoint& FlatbedTrailer::TakeJoint() {
    RemoveEmpty(freeJoints);
    if (freeJoints.empty()) return AddJoint();
    FixedJoint& joint = *freeJoints.back();
    freeJoints.pop_back();
    return joint;
}

void FlatbedTrailer::OnTriggerEnter(Collider& other) {
    const Ref<Rigidbody> body = other.attachedRigidbody();
    if (!body || other.isTrigger() || !productsMask.Has(other.object().layer())) return;
    if (cargo.Add(body) && !isOpen) StartRoutine(JoinAtRest(body));
}

void FlatbedTrailer::OnTriggerExit(Collider& other) {
    if (const Ref<Rigidbody> body = other.attachedRigidbody()) cargo.Remove(body);
}

Routine FlatbedTrailer::JoinAtRest(Ref<Rigidbody> body) {
    while (body && LengthSquared(body->velocity()) > kRestSpeedSquared) {
        EndOfFrame frame;
        co_await frame;
    }
    if (!body) co_return;
    TakeJoint().SetConnectedBody(body);
    const std::vector<Vec3> corners = MeshCorners(*body);
    straps.Bind(lineRenderers, body->transform(), corners);
}

void FlatbedTrailer::OnFrame() {
    if (cargo.AnyAlive() && Time::Frame() % kStrapFrames == 0) straps.Draw(lineRenderers);
}

void FlatbedTrailer::OnContactEnter(const Contact& contact) {
    if (isOpen || !contact.otherBody || cargo.Contains(contact.otherBody)) return;
    if (!Contains(cargoColliders, contact.own)) return;
    if (panelsAnimator) panelsAnimator->speed = 0;
    Named::MoveVehicleOutOfTheWay.Run();
}

// The bed that takes whatever product touches it.

void FlatbedTrailer2::OnTriggerStay(Collider& other) {
    if (!isInCollision || open || other.object().layer() != layers::kProduct) return;
    Object& product = other.object().root();
    // What the bed has taken already is part of its own tree.
    if (other.object().IsWithin(object().root())) return;
    if (const Ref<Rigidbody> body = other.attachedRigidbody()) body->SetKinematic(true);
    const bool named = std::ranges::any_of(cargo, [&](const Ref<Object>& o) { return o && o->name == product.name; });
    if (!named) {
        product.transform().Translate(kUp * kLift);
        cargo.push_back(product);
    }
    product.SetParent(object());
    isInCollision = false;
}

} // namespace bw
