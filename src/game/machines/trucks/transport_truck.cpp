#include "game/machines/trucks/transport_truck.h"

#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "game/layers.h"
#include "game/vehicles/input/ql_input_manager.h"

namespace bw {
namespace {

constexpr std::string_view kCategory = "TransportTruck";
constexpr std::string_view kOpenAction = "DoorsOpen", kCloseAction = "DoorsClose";

// Door angles in degrees, as the left door's world rotation about z reads in 0..360.
constexpr float kOpenFrom = 160, kOpenTo = 358; ///< Inclusive: past here the doors snap fully open.
constexpr float kClosedBelow = 350;             ///< From here round to 0 they count as shut.
constexpr float kOpenAngle = 179;

bool KeyHeld(std::string_view action) {
    const Ref<QLInputManager> input = QLInputManager::GetInstance();
    return input && input->GetButton(action);
}

bool IsCargo(const Collider& other) {
    const Ref<Rigidbody> body = other.attachedRigidbody();
    return body && body->object().Get<Cargo>();
}

Ref<Cargo> CargoOf(const Collider& other) { return other.attachedRigidbody()->object().Get<Cargo>(); }

} // namespace

void TruckCargo::OnPhysicsStep() {
    canClose = !blockedInStep;
    blockedInStep = false;
}

void TruckCargo::OnTriggerEnter(Collider& other) {
    if (other.object().layer() == layers::kVehicle) canClose = false, blockedInStep = true;
    else if (IsCargo(other)) AddUnique(cargoList, CargoOf(other));
}

void TruckCargo::OnTriggerStay(Collider& other) {
    if (other.object().layer() == layers::kVehicle) canClose = false, blockedInStep = true;
}

void TruckCargo::OnTriggerExit(Collider& other) {
    if (other.object().layer() == layers::kVehicle) canClose = true;
    else if (IsCargo(other)) RemoveFirst(cargoList, CargoOf(other));
}

void TransportTruck::StartVehicle() {
    Vehicle::StartVehicle();
    if (const Ref<QLInputManager> input = QLInputManager::GetInstance()) input->SetCategory(kCategory);
    // The HUD shows the truck's own set, whose door buttons stand in for the keys.
    AnnounceControlSet(std::string(kCategory));
}

void TransportTruck::ReceiveInput(const std::string& name, float value) {
    if (name == kOpenAction) openButtonHeld = value > 0;
    else if (name == kCloseAction) closeButtonHeld = value > 0;
}

void TransportTruck::OnPhysicsStep() {
    // A vehicle switched to is resumed, not made active, so the doors answer whenever the truck is not paused.
    const bool open = openButtonHeld || KeyHeld(kOpenAction), close = closeButtonHeld || KeyHeld(kCloseAction);
    ConsumeButtons();
    if (isPaused || isOpening || !left) return;
    if (!isOpen && open) OpenDoors();
    else if (isOpen && close && (!truckCargo || truckCargo->canClose)) CloseDoors();
}

void TransportTruck::OnDisable() {
    // Routines end with the object, and a movement left half done would hold `isOpening` for good.
    if (isOpening) {
        SetDoors(movingOpen ? kOpenAngle : 0);
        isOpen = movingOpen;
        isOpening = false;
    }
    ConsumeButtons();
    Vehicle::OnDisable();
}

void TransportTruck::OpenDoors() {
    isOpening = movingOpen = true;
    StartRoutine("Opening", Opening());
}

void TransportTruck::CloseDoors() {
    isOpening = true;
    movingOpen = false;
    StartRoutine("Closing", Closing());
}

void TransportTruck::ConsumeButtons() {
    // A held button sends again every tick, so a press counts for one step only, and one made while the doors are
    // blocked or moving is not kept for later.
    openButtonHeld = closeButtonHeld = false;
}

Routine TransportTruck::Opening() {
    for (;;) {
        const float angle = DoorAngle();
        if (angle >= kOpenFrom && angle <= kOpenTo) break;
        EndOfFrame frame;
        co_await frame;
        TurnDoors(Time::Delta() * animationSpeed);
    }
    SetDoors(kOpenAngle);
    isOpen = true;
    isOpening = false;
}

Routine TransportTruck::Closing() {
    for (float angle = DoorAngle(); angle > 0 && angle < kClosedBelow; angle = DoorAngle()) {
        EndOfFrame frame;
        co_await frame;
        TurnDoors(-Time::Delta() * animationSpeed);
    }
    SetDoors(0);
    isOpen = false;
    isOpening = false;
}

float TransportTruck::DoorAngle() const { return left ? left->euler().z : 0; }

void TransportTruck::TurnDoors(float degrees) const {
    if (left) left->RotateLocal({0, 0, degrees});
    if (right) right->RotateLocal({0, 0, -degrees});
    if (back) back->RotateLocal({-degrees, 0, 0});
}

void TransportTruck::SetDoors(float degrees) const {
    if (left) left->SetLocalEuler({0, 0, degrees});
    if (right) right->SetLocalEuler({0, 0, -degrees});
    if (back) back->SetLocalEuler({-degrees, 0, 0});
}

} // namespace bw
