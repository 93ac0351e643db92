#include "game/machines/trailers/trailer.h"

#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "engine/physics/rigidbody.h"
#include "game/construction/catalogue/vehicle_object.h"
#include "game/machines/cargo/cargo_container.h"
#include "game/machines/cargo/true_false.h"
#include "game/machines/trailers/trailer_check_boxes.h"
#include "game/machines/trailers/trailer_conector.h"
#include "game/session/game_controller.h"

namespace bw {
namespace {

constexpr float kGroundingDelay = 0.5f; ///< Seconds from the first touch of the ground to standing on it.
constexpr std::string_view kGrounding = "PreperToStart";

} // namespace

void Trailer::OnStart() {
    Vehicle::OnStart();
    if (!rb) rb = _rigidbody;
    if (!connector) connector = GetInChildren<TrailerConector>(Inactive::Include);
}

void Trailer::OnContactEnter(const Contact& contact) {
    if (isGrounded || IsRoutineRunning(kGrounding) || !contact.other) return;
    if (!productMask.Has(contact.other->object().layer())) return;
    StartRoutine(kGrounding, StandOnGround());
}

Routine Trailer::StandOnGround() {
    co_await Seconds(kGroundingDelay);
    PreperToStart();
}

void Trailer::PreperToStart() {
    isGrounded = true;
    // The ground takes over the front only of a trailer that stands alone: a coupled one hangs on the fifth wheel, and
    // moving the joint's anchor there would pull the kingpin down through the tractor.
    const bool coupled = connector && connector->conected;
    if (joint && !coupled) {
        joint->connectedAnchor.y = groundValueForTrailer;
        joint->yMotion = JointMotion::Locked;
    }
    const Ref<GameController> session = GameController::Instance();
    // Until the world is restored, a trailer that has found the ground stays where it was put.
    if (rb && !(session && session->isGameLoaded)) rb->SetKinematic(true);
}

void Trailer::Raise(bool raised) {
    if (!_rigidbody) return;
    if (raised) AddUnique(bodiesToStop, _rigidbody);
    else RemoveFirst(bodiesToStop, _rigidbody);
}

void Trailer::ConnectionChange(bool coupled) {
    if (!connector || (coupled && connector->rampDown) || !_rigidbody) return;
    // A trailer coupled while it sleeps has its wheels off; it wakes with the rest of its bodies.
    _rigidbody->SetKinematic(!coupled || pausedBodies);
    Raise(coupled);
}

void Trailer::MoveToPosition(Vec3 pos, Quat rotation) {
    if (cargoContainer) cargoContainer->CarryThrough([&] { Vehicle::MoveToPosition(pos, rotation); });
    else Vehicle::MoveToPosition(pos, rotation);
}

void Trailer::OnPreventHyperspaceJump() {
    Vehicle::OnPreventHyperspaceJump();
    if (cargoContainer) cargoContainer->Spill();
}

// Saving: a lowbed keeps the machine that it carries, by its asset's name.

Vehicle::Variables Trailer::SaveVariables() {
    Variables variables = Vehicle::SaveVariables();
    if (cargoContainer || !connector || !connector->checkBoxScript) return variables;
    const TrailerCheckBoxes& lock = *connector->checkBoxScript;
    const Ref<Vehicle> carried = lock.cargo ? lock.cargo->object().Get<Vehicle>() : nullptr;
    if (carried && carried->vehicleObject) variables[carried->vehicleObject->name] = TrueFalse::Format(lock.isBlocked);
    return variables;
}

void Trailer::LoadVariables(const Variables& variables) {
    Vehicle::LoadVariables(variables);
    // A flatbed saves nothing of its own, and so comes back closed: it straps down what lies on it.
    if (cargoContainer) cargoContainer->LoadVariables(variables);
    StartRoutine(RestoreCarriedVehicle(variables));
}

Routine Trailer::RestoreCarriedVehicle(Variables variables) {
    EndOfFrame placed;
    co_await placed;
    const Ref<GameController> session = GameController::Instance();
    const Ref<TrailerCheckBoxes> lock = connector ? connector->checkBoxScript : nullptr;
    if (session && lock)
        for (const auto& [assetName, blocked] : variables)
            for (const Ref<Vehicle>& vehicle : session->vehiclesList) {
                if (!vehicle || !vehicle->vehicleObject || vehicle->vehicleObject->name != assetName) continue;
                // A machine that was saved on the deck but lies elsewhere is left alone.
                if (!lock->CheckVehicle(*vehicle)) continue;
                lock->cargo = vehicle->transform();
                if (TrueFalse::Parse(blocked).value_or(false)) lock->BlockCargo();
            }
    const float yaw = transform().euler().y;
    transform().SetRotation(Quat::Yaw(yaw));
}

} // namespace bw
