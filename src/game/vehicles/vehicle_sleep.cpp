// How a vehicle's bodies sleep while it is far from the driven one or paused, how they wake, and how the self-check
// keeps the vehicle inside the world.
#include "engine/core/random.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/wheel_collider.h"
#include "game/machines/forklift/forklift.h"
#include "game/session/game_controller.h"
#include "game/vehicles/driving/rigidbody_pause.h"
#include "game/vehicles/driving/vehicle_controller.h"
#include "game/vehicles/driving/vehicle_standard_input.h"
#include "game/vehicles/places/main_base.h"
#include "game/vehicles/vehicle.h"
#include "game/vehicles/vehicle_bodies.h"

namespace bw {

namespace {

constexpr float kShortestCheck = 0.2f, kLongestCheck = 0.25f; ///< Seconds between two self-checks.
constexpr int kResetsPerLastResort = 3;

} // namespace

void Vehicle::SetUpBodiesCheck() {
    if (bodiesListFilled) return;
    bodiesToStop = VehicleBodies::List(object());
    bodiesListFilled = true;
    StartRoutine("checkForActive", checkForActive());
}

Routine Vehicle::checkForActive() {
    if (checkingRoutine) co_return;
    checkingRoutine = true;
    // Each vehicle checks at its own pace, so that a crowded yard does not check all at once.
    const float period = Random::Shared().Range(kShortestCheck, kLongestCheck);

    co_await Until([this] { return GameController::Instance() && bodiesListFilled; });
    co_await Until([] { return GameController::Instance()->currentVehicle != nullptr; });
    for (int frame = 0; frame < 2; ++frame) {
        NextFrame next;
        co_await next;
    }
    while (true) {
        Seconds wait(period);
        co_await wait;
        const Ref<GameController> session = GameController::Instance();
        const Ref<Vehicle> driven = session ? session->currentVehicle : nullptr;
        if (!driven) continue;
        SleepOrWake(*driven);
        GuardPosition();
    }
}

void Vehicle::SleepOrWake(const Vehicle& driven) {
    const bool near = !isTransported && (&driven == this || Distance(driven.transform().position(),
                                                                     transform().position()) < freezeDistance);
    if (near && pausedBodies) UnpauseBodies();
    else if (!near && !pausedBodies && !pausing) PauseRigidbodies(false);
}

void Vehicle::GuardPosition() {
    const Vec3 position = transform().position();
    if (VehicleBodies::IsSoundPosition(position)) {
        previousPosition = position;
        return;
    }
    VehicleBodies::Stop(bodiesToStop);
    ResetJoints();
    MoveToPosition(previousPosition, Quat{});
    ++resets;
    if (resets % kResetsPerLastResort == 0) LastResort();
}

void Vehicle::LastResort() {
    // The bodies are only stopped: moving the root carries them all, where putting each at the origin first would
    // leave those below the root as far from the base as the vehicle had strayed.
    VehicleBodies::Stop(bodiesToStop);
    const Ref<GameController> session = GameController::Instance();
    const Ref<MainBase> base = session ? session->mainBase : nullptr;
    const Vec3 home = base ? base->transform().position() : VehicleBodies::kBasePosition;
    transform().SetPose({home, Quat{}});
}

void Vehicle::PauseRigidbodies(bool instantly) { StartRoutine("FallAsleep", FallAsleep(instantly)); }

Routine Vehicle::FallAsleep(bool instantly) {
    if (pausedBodies || pausing) co_return;
    pausing = true;
    if (!bodiesListFilled) SetUpBodiesCheck();
    if (!_rigidbody) InitVehicle();
    if (!instantly) {
        if (!_rigidbody) _rigidbody = GetInChildren<Rigidbody>();
        // Frozen while it still moves, it would hang in the air or lean on what it touched.
        while (!bodiesListFilled || (_rigidbody && !VehicleBodies::HasSettled(*_rigidbody))) {
            NextFrame next;
            co_await next;
        }
    }
    VehicleBodies::Sleep(bodiesToStop, {});
    OnPauseRigidbodies();
    for (const Ref<Object> wheelObject : wheels)
        if (wheelObject) wheelObject->SetActive(false);
    pausedBodies = true;
    pausing = false;
}

bool Vehicle::IsKeptAsleep() const {
    const Ref<GameController> session = GameController::Instance();
    if (!bodiesListFilled || !pausedBodies || isTransported) return true;
    if (!session || !session->isGameLoaded || !session->isAllDataLoaded) return true;
    // The forklift loads beds: a bed that woke under its forks would throw the load off.
    return hasCargoContainer && session->currentVehicle && session->currentVehicle.As<Forklift>();
}

void Vehicle::UnpauseBodies() {
    if (IsKeptAsleep()) return;
    if (!_rigidbody) InitVehicle();
    StopRoutine("FallAsleep");
    pausing = false;
    Rigidbody* const stationaryBody = isStationary ? _rigidbody.get() : nullptr;
    VehicleBodies::Wake(bodiesToStop, wheels, stationaryBody);
    OnUnpauseRigidbodies();
    pausedBodies = false;
}

void Vehicle::UpdateBodies(Collider& col) {
    if (col.object().Get<Vehicle>().get() == this) StopRoutine("FallAsleep");
    pausing = false;
    UnpauseBodies();
    PauseRigidbodies(false);
}

void Vehicle::PauseVehicle(bool instantly) {
    if (!object().activeInHierarchy()) return;
    if (!input) InitVehicle();
    if (input) input->SetEnabled(false);
    if (const Ref<RigidbodyPause> pause = Get<RigidbodyPause>()) pause->Pause();
    StopVehicle();
    isPaused = true;
    if (controller) controller->isActive = false;
    UpdateRecord();
    PauseRigidbodies(instantly);
}

void Vehicle::ResumeVehicle() {
    const Ref<GameController> session = GameController::Instance();
    if (!object().activeInHierarchy() || !session || !session->isGameLoaded) return;
    if (!input) InitVehicle();
    if (input) input->SetEnabled(true);
    if (const Ref<RigidbodyPause> pause = Get<RigidbodyPause>()) pause->Resume();
    StartVehicle();
    isPaused = false;
    if (controller) controller->isActive = true;
    UpdateRecord();
    UnpauseBodies();
    for (const Ref<Object> light : frontLight)
        if (light) light->SetActive(false);
}

} // namespace bw
