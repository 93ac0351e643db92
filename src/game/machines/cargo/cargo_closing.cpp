#include "engine/physics/physics.h"
#include "game/machines/cargo/cargo_container.h"
#include "game/machines/cargo/true_false.h"
#include "game/machines/loose/dragable_object.h"
#include "game/ui/tutorial/tutorial_manager.h"
#include "game/vehicles/connecting_vehicle.h"

// Closing the bed, which makes its cargo part of the vehicle, and opening it again.
namespace bw {
namespace {

constexpr float kSettleSeconds = 1; ///< The cargo comes to rest before it is strapped down.
constexpr std::string_view kClosing = "Close";
constexpr std::string_view kStatusKey = "CargoStatus";
constexpr int kLoadFixedPage = 20; ///< The tutorial's page on delivering the load.

} // namespace

void CargoContainer::ConnectJoints() {
    if (!isOpen) return;
    isOpen = false;
    StartRoutine(kClosing, Close());
}

Routine CargoContainer::Close() {
    if (!occupants.empty()) co_await Seconds(kSettleSeconds);
    SetCargoKinematic();
}

void CargoContainer::SetCargoKinematic() {
    ForgetVanished();
    for (const Ref<DragableObject>& piece : Pieces())
        if (Contains(packingList, piece)) Fix(*piece);
        else Forget(piece);
    isOpen = false;
}

void CargoContainer::Fix(DragableObject& piece) {
    if (Contains(fixedPieces, Ref<DragableObject>(piece))) return;
    if (const Ref<Rigidbody> body = piece._rigidbody; body && !body->isKinematic()) {
        body->SetKinematic(true);
        AddUnique(stoppedBodies, body);
    }
    if (vehicle) vehicle->SetUpConnection(piece);
    piece.transform().object().SetParent(object());
    straps.Bind(lineRenderers, piece.transform(), piece.lineConnectionPoints);
    // Below a kinematic body the colliders would carry nothing; in the vehicle's body they hold the load down.
    if (temporaryParent) piece.ChangeColliderParent(temporaryParent->object());
    fixedPieces.push_back(piece);
    TutorialManager::TriggerTutorial(kLoadFixedPage);
    // It may have been left off the list while it lay beside the floor's plan.
    AddUnique(cargoDragableObj, Ref<DragableObject>(piece));
    piece.OnTakenAway.Add(this, &CargoContainer::PieceTakenAway);
}

void CargoContainer::DisconectAllJoints() {
    if (isOpen) return;
    isOpen = true;
    StopRoutine(kClosing);
    for (const Ref<DragableObject>& piece : RefList<DragableObject>(fixedPieces))
        if (piece) Release(*piece);
    fixedPieces.clear();
    for (const Ref<Rigidbody>& body : stoppedBodies)
        if (body) body->SetKinematic(false);
    stoppedBodies.clear();
    ClearRopes();
    try {
        PackCargo(true);
    } catch (const NoCargoSpaceException&) {
        // What found room is laid out; the rest lies where it is.
    }
}

void CargoContainer::Release(DragableObject& piece) {
    const Ref<DragableObject> held = piece;
    if (!RemoveFirst(fixedPieces, held)) return;
    piece.OnTakenAway.Remove(this, &CargoContainer::PieceTakenAway);
    piece.ResetColliderParent();
    if (const Ref<Rigidbody> body = piece._rigidbody; body && RemoveFirst(stoppedBodies, body))
        body->SetKinematic(false);
    straps.Unbind(piece.transform());
    if (piece.transform().object().parent().get() == &object()) piece.transform().object().SetParent(nullptr);
    if (vehicle && piece.connectedVehicle.get() == vehicle.get()) vehicle->ResolveDisconnection(held);
}

void CargoContainer::PieceTakenAway(DragableObject& piece) {
    // A hook took it, or it is being destroyed: it must not take the vehicle's colliders with it.
    Release(piece);
}

void CargoContainer::CarryThrough(const std::function<void()>& move) {
    // Nothing counts as leaving on the way, and the packing list is kept: what a closed bed holds moves with it, and
    // the rest is put back in its place.
    transporting = true;
    move();
    TryPackCargo(true);
    transporting = false;
}

void CargoContainer::SetCarrier(Ref<ConnectingVehicle> carrier) {
    if (carrier == vehicle) return;
    for (const Ref<DragableObject>& piece : fixedPieces) {
        if (!piece) continue;
        // Quietly: the load stays strapped down, only the vehicle that answers for it changes.
        if (vehicle && piece->connectedVehicle.get() == vehicle.get()) {
            RemoveFirst(vehicle->connectedObjects, piece);
            piece->connectedVehicle = nullptr;
        }
        if (carrier) carrier->SetUpConnection(piece);
    }
    vehicle = carrier;
}

void CargoContainer::Open() {
    try {
        DisconectAllJoints();
    } catch (const BadCargoDataException&) {
    }
}

void CargoContainer::Spill() {
    Open();
    if (const Ref<Rigidbody> joints = jointsContainerRigidbody) {
        joints->Stop();
        joints->transform().SetLocalPosition(kZero);
    }
}

// Restoring.

void CargoContainer::LoadVariables(const OrderedMap<std::string, std::string>& variables) {
    const std::string* const status = variables.Find(kStatusKey);
    // A bed saved without a status was closed; one whose status is unreadable counts as open.
    const bool wasOpen = status && TrueFalse::Parse(*status).value_or(true);
    isOpen = wasOpen;
    StartRoutine("Reload", Reload(wasOpen));
}

Routine CargoContainer::Reload(bool wasOpen) {
    co_await PhysicsStep();
    // Opened first, so that what it held has its colliders back to be found.
    Open();
    occupants.clear();
    cargoDragableObj.clear();
    ClearRopes();
    for (const Ref<Collider>& collider : CollidersWithin())
        if (const Ref<DragableObject> piece = collider->object().GetInParents<DragableObject>())
            AddToCargo(*collider, *piece);
    if (wasOpen) co_return;
    // What does not fit is still listed, and so is strapped down where it lies.
    TryPackCargo(false);
    SetCargoKinematic();
}

RefList<Collider> CargoContainer::CollidersWithin() const {
    if (!cargoTrigger) return {};
    Pose box{cargoTrigger->transform().position(), cargoTrigger->transform().rotation()};
    Vec3 half = cargoTrigger->bounds().extents;
    if (const Ref<BoxCollider> shape = cargoTrigger.As<BoxCollider>()) {
        box.position = shape->transform().TransformPoint(shape->center());
        half = Abs(shape->size() * shape->transform().worldScale()) / 2;
    }
    RefList<Collider> within = Physics::OverlapBox(box, half, productsMask, Triggers::Ignore);
    // Only the solid colliders of loose objects: the bed's own and the vehicle's are not cargo.
    std::erase_if(within, [](const Ref<Collider>& c) {
        return !c->attachedRigidbody() || !c->object().GetInParents<DragableObject>();
    });
    return within;
}

} // namespace bw
