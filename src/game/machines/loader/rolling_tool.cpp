// A loader's bucket and a roller's drum: passes over a pit's rolling steps, and the load that they gather and tip.
#include "game/machines/loader/rolling_tool.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "game/ground/clearing/rolling_ground.h"
#include "game/ground/materials/dirt_dropper.h"
#include "game/ground/materials/mesh_mixer.h"
#include "game/ground/pit/building_ground.h"
#include "game/machines/loader/loader.h"
#include "game/session/events/named_events.h"

namespace bw {
namespace {

constexpr float kBoundsMargin = 1.1f; ///< Of the mesh's half extents, when no box is set.

} // namespace

// What both have.

void RollingImplement::OnStart() {
    // A given box is kept. Otherwise half extents of 1, 0.5 and 0.5 become 1.1, 0.55 and 0.55
    // about the mesh's centre, and without a mesh the box keeps no size.
    if (bounds.extents == Vec3{}) {
        if (const Ref<MeshRenderer> shape = Get<MeshRenderer>(); shape && shape->mesh)
            bounds = {shape->mesh->bounds().center, shape->mesh->bounds().extents * kBoundsMargin};
    }
    // A tool without a body of its own moves with the one that carries it.
    rootRigidbody = Get<Rigidbody>();
    if (!rootRigidbody) rootRigidbody = GetInParents<Rigidbody>(Inactive::Include);
}

// RollAt and DropDirt change the load through this virtual method, so the bucket's override hears
// of it. With a capacity of 10, an amount of 12 is stored as 10 and the share becomes 1.
void RollingImplement::SetQuantity(float amount) {
    if (!isLoader) return;
    _quantity = Clamp(amount, 0, capacity);
    percentage = DivideOrZero(_quantity, capacity);
    UpdateMesh();
}

void RollingImplement::UpdateMesh() {
    if (!groundMesh) return;
    groundMesh->meshBfactor = percentage;
    groundMesh->quantity = percentage;
}

bool RollingImplement::DropDirt() {
    if (_quantity <= 0 || !dropper) {
        OnDropping(false);
        return false;
    }
    // With a load of 3 and quantityPerDrop at 5, the dropper is set to 3. If it then places 2 at a
    // dropFactor of 1.5, the load falls by 3.
    dropper->quantityPerDrop = std::min(_quantity, quantityPerDrop);
    // What was placed, however the pit or the container says it.
    const float placed = dropper->DropAndMeasure() * dropFactor;
    if (placed <= 0) {
        OnDropping(false);
        return false;
    }
    SetQuantity(_quantity - placed);
    OnDropping(true);
    return true;
}

// A body at rest gives 0, so a standing tool rolls nothing.
bool RollingImplement::IsPushedBy(const Rigidbody& body) const { return Dot(body.velocity(), transform().up()) < 0; }

void RollingImplement::RollAt(Vec3 point, Ref<Collider> collider) {
    if (collider != lastCollider) build = collider->GetInParents<BuildingGround>();
    lastCollider = collider;
    // Capacity must be above zero even for a drum that gathers nothing, as 0 >= 0 would end its
    // passes here.
    if (!build || _quantity >= capacity) return;
    const Ref<MeshCollider> mesh = collider.As<MeshCollider>();
    // The loop walks a copy, so it stays valid even if a step's Roll changes the pit's own list.
    for (const Ref<RollingGround> step : RefList<RollingGround>(build->rollingGround)) {
        if (!step) continue;
        const float gathered = step->Roll(point, mesh, bounds, transform()) / dropFactor;
        if (gathered <= 0) continue;
        lastRollingGround = step;
        SetQuantity(_quantity + gathered);
    }
}

bool RollingImplement::DropIfTipped() {
    // A level tool has its up axis lying flat, which measures about 90 degrees, and tipping lowers
    // that. With minDropXAngle at 40, a tilt of 35 empties it and one of 60 does not.
    dropAngle = Angle(kUp, transform().up());
    if (isLoader && dropAngle < minDropXAngle) return DropDirt();
    OnDropping(false);
    return false;
}

// The bucket.

void RollingTool::OnStart() {
    RollingImplement::OnStart();
    if (!loader) loader = GetInParents<Loader>(Inactive::Include);
}

void RollingTool::SetQuantity(float amount) {
    // The base goes first, so that the event carries the new percentage.
    RollingImplement::SetQuantity(amount);
    if (isLoader && loader) Named::ChangedCargoQuantity.Run(*loader, percentage);
}

void RollingTool::Roll(const RaycastHit& hit) {
    if (!loader || !loader->_rigidbody || !rootRigidbody || !hit.collider) return;
    if (!IsPushedBy(*loader->_rigidbody)) return;
    RollAt(hit.point, hit.collider);
    DropIfTipped();
}

void RollingTool::OnFrame() { DropIfTipped(); }

void RollingTool::OnDropping(bool dropping) {
    if (!particles) return;
    // This is called every frame, so the particles are switched only when their state has to
    // change.
    if (dropping && !particles->isPlaying()) particles->Play();
    else if (!dropping && particles->isPlaying()) particles->Stop();
}

// The drum.

void Roller::OnContactStay(const Contact& contact) {
    // The first ground touched is kept until OnFrame has used it, however many physics steps come
    // in between.
    if (touchedCollider || groundTag.empty() || !contact.other || contact.points.empty()) return;
    if (contact.other->object().tag != groundTag) return;
    if (!contact.other->GetInParents<BuildingGround>()) return;
    touchedCollider = contact.other;
    touchedPoint = contact.points.front().point;
}

void Roller::OnTriggerEnter(Collider& other) {
    if (triggerCollider || other.object().tag != groundTag) return;
    const Ref<BuildingGround> pit = other.GetInParents<BuildingGround>();
    if (pit && pit->CanBeWorked()) triggerCollider = other;
}

void Roller::OnFrame() {
    const Ref<Collider> collider = triggerCollider ? triggerCollider : touchedCollider;
    if (collider.As<MeshCollider>()) {
        if (rootRigidbody && IsPushedBy(*rootRigidbody)) {
            // The trigger's find wins over a contact. Its own transform gives the point, because
            // entering a trigger supplies no contact point.
            const Vec3 point = triggerCollider && trigger ? trigger->position() : touchedPoint;
            RollAt(point, collider);
        }
        // Both finds serve one pass and are then forgotten, so the drum must meet the ground anew
        // before it rolls again.
        triggerCollider = touchedCollider = nullptr;
        return;
    }
    DropIfTipped();
}

} // namespace bw
