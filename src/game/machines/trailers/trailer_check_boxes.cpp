/*
 * Locks a machine onto the deck and lets it go, steered by trigger callbacks that follow fake
 * wheel colliders. The check boxes record whether they are covered; once canBlock is set and all
 * of them are active, the lock notes the machine in cargo and BlockCargo makes its body kinematic,
 * parents it to the trailer and moves its colliders under temporaryParent. UnBlockCargo reverses
 * this from previousParents. Locking clears canBlock, and the out-trigger sets it again when a
 * machine leaves towards the ramps.
 */
#include "game/machines/trailers/trailer_check_boxes.h"

#include "engine/physics/physics.h"
#include "game/layers.h"
#include "game/machines/trailers/semi_tractor.h"
#include "game/session/game_controller.h"
#include "game/vehicles/vehicle.h"

namespace bw {
namespace {

constexpr float kDeckReach = 1; ///< Metres from the deck's check point within which a machine stands on it.
constexpr float kExcavatorTrackWidth = 1.3f; ///< Of the ramp and the deck while an excavator is near, unscaled.

bool IsFakeWheel(const Collider& collider) { return collider.object().layer() == layers::kFakeWheelCollider; }

} // namespace

// The ramp widener.

void LowbedExcavatorTrigger::OnTriggerEnter(Collider& other) {
    if (other.object().tag == "Excavator") SetWidth(kExcavatorTrackWidth);
}

void LowbedExcavatorTrigger::OnTriggerExit(Collider& other) {
    if (other.object().tag == "Excavator") SizeColliderDown();
}

void LowbedExcavatorTrigger::SetWidth(float width) const {
    for (const Ref<BoxCollider>& box : {rampColl, lowbedColl1, lowbedColl2})
        if (box) box->SetSize(box->size().WithX(width));
}

// The check boxes and the out-trigger.

void TrailerCheckBox::OnTriggerStay(Collider& other) {
    // Set on every stay, not just on entry: when one of two pads in the box leaves and clears the
    // flag, the other sets it again.
    if (IsFakeWheel(other)) active = true;
}

void TrailerCheckBox::OnTriggerExit(Collider& other) {
    if (IsFakeWheel(other)) active = false;
}

void TrailerOutTrigger::OnTriggerExit(Collider& other) {
    if (!IsFakeWheel(other) || !checkBoxesScript || checkBoxesScript->isBlocked) return;
    // A machine climbing on passes through it too, and leaves it forwards, onto the deck: narrowing the deck then would
    // drop a wide machine's tracks over its sides. Only a pad left behind it, towards the ramps, has driven off.
    if (transform().InverseTransformPoint(other.transform().position()).z >= 0) return;
    checkBoxesScript->canBlock = true;
    if (exTrigg) exTrigg->SizeColliderDown();
}

// The lock.

bool TrailerCheckBoxes::AllBoxesActive() const {
    // An empty reference in the list counts as uncovered and so prevents automatic locking,
    // whereas a list with no entries passes.
    return std::ranges::all_of(box, [](const Ref<TrailerCheckBox>& b) { return b && b->active; });
}

bool TrailerCheckBoxes::CheckVehicle(const Vehicle& v) const {
    if (!loadCastPoint) return false;
    const Ref<GameController> session = GameController::Instance();
    const LayerMask vehicles = session ? session->vehiclesMask : LayerMask{layers::kVehicle};
    const RefList<Collider> near =
        Physics::OverlapSphere(loadCastPoint->position(), kDeckReach, vehicles, Triggers::Ignore);
    // BlockCargo must ask this before MoveColliders, because parts moved under temporaryParent no
    // longer belong to the vehicle's object.
    return std::ranges::any_of(near, [&](const Ref<Collider>& c) { return c->object().IsWithin(v.object()); });
}

void TrailerCheckBoxes::OnTriggerStay(Collider& other) {
    ForgetVanishedCargo();
    if (!IsFakeWheel(other) || !canBlock || isBlocked || !AllBoxesActive()) return;
    const Ref<Vehicle> carried = other.object().GetInParents<Vehicle>();
    cargo = carried ? carried->transform() : other.object().root().transform();
    BlockCargo();
}

void TrailerCheckBoxes::OnTriggerExit(Collider& other) {
    // While locked, cargo must stay, since UnBlockCargo finds the machine to release through it.
    if (IsFakeWheel(other) && !isBlocked && !AllBoxesActive()) cargo = nullptr;
}

void TrailerCheckBoxes::ForgetVanishedCargo() {
    // Nothing here clears cargo while the lock is closed, so an empty reference means that the
    // machine is gone. Its recorded parts are dropped instead of put back.
    if (!isBlocked || cargo) return;
    isBlocked = false;
    previousParents.clear();
    if (trigg) trigg->SizeColliderUp();
}

void TrailerCheckBoxes::BlockCargo() {
    ForgetVanishedCargo();
    // A second call while locked must stop here: MoveColliders would discard the true parents and
    // lose the way back.
    if (!cargo || isBlocked) return;
    const Ref<Vehicle> carried = cargo->object().Get<Vehicle>();
    // These refusals come before anything is changed, so a machine that fails them stays free.
    // canBlock is not asked, which lets a raised ramp or a loaded game lock directly.
    if (!carried || !CheckVehicle(*carried) || carried.As<SemiTractor>()) return;
    SwitchFakeWheels(false);
    if (carried->_rigidbody) carried->_rigidbody->SetKinematic(true);
    carried->isTransported = true;
    cargo->object().SetParent(object());
    isBlocked = true;
    canBlock = false;
    if (trigg) trigg->SizeColliderDown();
    MoveColliders(*carried);
}

void TrailerCheckBoxes::MoveColliders(Vehicle& carried) {
    // The machine's kinematic body rides along; its colliders join the trailer's, so that it still meets the world.
    previousParents.clear();
    if (!temporaryParent) return;
    for (const Ref<Collider>& collider : carried.GetAllInChildren<Collider>(Inactive::Include)) {
        Object& part = collider->object();
        // A collider on the machine's root stays there, as moving that object would take the whole
        // machine along.
        if (&part == &carried.object()) continue;
        // An object with two colliders turns up twice. Recording it again would name
        // temporaryParent as its original parent.
        const bool recorded =
            std::ranges::any_of(previousParents, [&](const MovedPart& moved) { return moved.part.get() == &part; });
        if (recorded || !part.parent()) continue;
        previousParents.push_back(
            {part, part.parent(), {part.transform().localPosition(), part.transform().localRotation()}});
        part.SetParent(temporaryParent->object());
    }
}

bool TrailerCheckBoxes::UnBlockCargo() {
    ForgetVanishedCargo();
    if (!cargo || !isBlocked) return false;
    // Parts go back in reverse order, the last one moved first. Their poses are relative to their
    // old parents, so they fit however far the trailer has driven.
    for (auto moved = previousParents.rbegin(); moved != previousParents.rend(); ++moved)
        if (moved->part && moved->parent) {
            moved->part->SetParent(moved->parent, Keep::LocalPose);
            moved->part->transform().SetLocalPose(moved->localPose);
        }
    previousParents.clear();
    cargo->object().SetParent(nullptr);
    SwitchFakeWheels(true);
    const Ref<Vehicle> carried = cargo->object().Get<Vehicle>();
    if (carried) {
        // The body turns dynamic after its colliders and fake wheels are back, so that it has its
        // full shape to stand on.
        if (carried->_rigidbody) carried->_rigidbody->SetKinematic(false);
        carried->isTransported = false;
    }
    // canBlock stays false here, otherwise pads still resting in the check boxes would lock the
    // machine again at once.
    isBlocked = false;
    if (trigg) trigg->SizeColliderUp();
    return true;
}

void TrailerCheckBoxes::SwitchFakeWheels(bool enable) const {
    const Ref<Vehicle> carried = cargo ? cargo->object().Get<Vehicle>() : nullptr;
    if (!carried) return;
    for (const Ref<Collider>& wheel : carried->fakeWheelColliders)
        if (wheel) wheel->SetEnabled(enable);
}

} // namespace bw
