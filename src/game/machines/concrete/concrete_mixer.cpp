// The concrete mixer: work mode, and the pour as a stream that runs down the chute before concrete lands.
#include "game/machines/concrete/concrete_mixer.h"

#include "engine/audio/audio_source.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "game/ground/materials/cement_dropper.h"
#include "game/hud/notifications/ql_notifications2.h"
#include "game/machines/concrete/chute.h"
#include "game/session/events/events_manager.h"
#include "game/session/game_controller.h"
#include "game/vehicles/driving/vehicle_controller.h"
#include "game/vehicles/driving/vehicle_standard_input.h"

#include <cmath>

namespace bw {
namespace {

constexpr float kLeastPour = 0.001f;   ///< Litres in a frame below which a pour counts as refused.
constexpr float kWorkDamping = 0.1f;   ///< Of the body's velocity, each frame in work mode.
constexpr float kLitresPerUnit = 1000; ///< Of the free room that the plant's screen shows.
constexpr float kDebugFill = 20000;    ///< Litres a second.
constexpr float kSameMount = 1e-10f;   ///< Squared metres.

} // namespace

void ConcreteMixer::OnCreate() {
    InitVehicle();
    if (controller) {
        startDriveForce = controller->maxDriveForce;
        defaultMaxSpeed = controller->maxSpeedForward;
    }
    // Without a figure of its own, a full drum must not leave the truck without the force to move.
    if (DriveForceWithFullCargo <= 0) DriveForceWithFullCargo = startDriveForce;
    if (!chuteControl) chuteControl = GetInChildren<ChuteControl>(Inactive::Include);
    if (unloadingParticleSystem) particleStartingEmision = unloadingParticleSystem->emissionRate;
}

void ConcreteMixer::OnEnable() {
    CargoVehicle::OnEnable();
    SetUp();
    stream.Show(concreteMesh ? concreteMesh->OwnMaterial() : nullptr, StreamStart());
    // One stream runs down both parts of the chute, so the segment's part shares its material.
    if (segmentConcreteMesh && concreteMesh) segmentConcreteMesh->material = concreteMesh->material;
    // Whichever site finished, the pour that fed it is over.
    ListenWhileEnabled(EventsManager::OnConstructionFinish, this, &ConcreteMixer::StopUnloadingCargo);
}

void ConcreteMixer::ReceiveInput(const std::string& name, float value) {
    if (!GameController::Instance()) return;
    if (name == "Cargo" && value != 0 && TakesCargoInput()) TogglePour();
    if (isPaused || !IsDriven()) return;
    if (name == "ChangeMode") ChangeWorkMode(value);
}

bool ConcreteMixer::TakesCargoInput() const {
    if (IsDriven()) return true;
    // A pump that holds the pour point is driven in the mixer's place.
    const Ref<GameController> session = GameController::Instance();
    return isConnectedToPomp && dropper && session && session->currentVehicle &&
           dropper->connectedVehicle == session->currentVehicle;
}

void ConcreteMixer::TogglePour() {
    if (isFinishing) ForcedFinish();
    if (unloading) StopUnloadingCargo();
    else StartUnloadingCargo();
}

void ConcreteMixer::ChangeWorkMode(float direction) {
    if (direction > 0 && !isWorking) isWorking = true;
    else if (direction < 0 && isWorking) isWorking = false;
    else return;
    if (input) input->stopInput = isWorking;
    if (isWorking) PrepareToWork();
    else PrepareToDrive();
}

void ConcreteMixer::PrepareToWork() {
    if (controller) {
        controller->workingHandbrake = true;
        controller->maxSpeedForward = workingSpeed;
    }
    if (chuteControl) chuteControl->DropCement = true;
}

bool ConcreteMixer::PrepareToDrive() {
    if (controller) {
        controller->workingHandbrake = false;
        controller->maxSpeedForward = defaultMaxSpeed;
    }
    if (chuteControl) chuteControl->DropCement = false;
    return true;
}

void ConcreteMixer::ModeChanged(VehicleState mode) {
    if (mode != VehicleState::Active) {
        PrepareToDrive();
        return;
    }
    PrepareToWork();
    if (chuteControl) chuteControl->Prepare();
}

void ConcreteMixer::ChangeSteeringToDriveMode() {
    ReceiveInput("ChangeMode", -1);
    EventsManager::ChangeSteeringType("CementMixer", "Drive");
}

void ConcreteMixer::ChangeSteeringToWorkMode() {
    if (!object().activeInHierarchy()) return;
    ReceiveInput("ChangeMode", 1);
    if (_rigidbody) _rigidbody->SetVelocity(_rigidbody->velocity() * kWorkDamping);
    EventsManager::ChangeSteeringType("CementMixer", "Work");
}

void ConcreteMixer::ResetJoints() { CargoVehicle::ResetJoints(); }

void ConcreteMixer::OnFrame() {
    if (isWorking) {
        if (_rigidbody) _rigidbody->SetVelocity(_rigidbody->velocity() * kWorkDamping);
        if (projector) projector->SetActive(true);
        if (dropper && dropper->connectedVehicle == Ref<Vehicle>(this)) HoldChuteLevel();
    } else if (projector) {
        projector->SetActive(false);
    }
    // The wet concrete shows on the chute while any of the stream is on it.
    const bool flowing = stream.head() > stream.tail();
    if (concreteMesh) concreteMesh->SetEnabled(flowing);
    if (segmentConcreteMesh)
        segmentConcreteMesh->SetEnabled(flowing && chuteControl && chuteControl->currChuteIndex > 0);
    CargoVehicle::OnFrame();
}

void ConcreteMixer::HoldChuteLevel() {
    // Along the chute as it swings: the pour point must look straight down whatever the chute's pitch, or the pour
    // finds no place below it.
    const Ref<Transform> parent = dropper->transform().parent();
    dropper->HangLevel(parent ? parent->rotation() : transform().rotation());
}

float ConcreteMixer::GetCargoPercentage() { return cargo() / std::max(maxCargo * maxFillRatio, 1.f); }

int ConcreteMixer::GetAvailableCapacity() const {
    return int(std::ceil((maxCargo * maxFillRatio - cargo()) / kLitresPerUnit));
}

void ConcreteMixer::WeightChange() {
    CargoVehicle::WeightChange();
    if (!controller) return;
    const float full = DriveForceWithFullCargo - startDriveForce;
    controller->maxDriveForce = startDriveForce + full * DivideOrZero(fillPercentage, maxFillRatio);
}

void ConcreteMixer::AddCementDebugMode() { ReceiveLoad(Time::Delta() * kDebugFill); }

void ConcreteMixer::OnConnectToPomp() {
    if (!input) return;
    input->reverse = false;
    isWorking = true;
    if (projector) projector->SetActive(true);
}

void ConcreteMixer::RefreshDropperPosition() {
    if (!chuteControl || chuteControl->currChuteIndex <= 0 || !chuteControl->last) ResetDropperPosition();
    else chuteControl->last->SetDropperPosition();
}

void ConcreteMixer::SetDropperPosition(Ref<Transform> mount) {
    if (!dropper || !mount) return;
    if (DistanceSquared(dropper->transform().position(), mount->position()) < kSameMount) return;
    dropper->object().SetParent(mount->object());
    dropper->transform().SetLocalPosition({});
}

// The pour.

void ConcreteMixer::StartUnloadingCargo() {
    if (unloading) return;
    if (cargo() <= 0) {
        Notify(NotificationTypes::CEMENT_MIXER_NO_CONCRETE);
        return;
    }
    const float fill = dropper ? dropper->CanDrop() : CementDropper::kOffSite;
    if (fill >= 0 && fill < 1) {
        // Set before the routine runs, so that a second press in this frame stops the pour and starts no other.
        unloading = true;
        StopRoutine("UnloadCargo");
        StartRoutine("UnloadCargo", UnloadCargo());
    } else if (fill == 1) {
        Notify(NotificationTypes::CEMENT_MIXER_CHANGE_PLEACE_FOR_CONCRETE);
    } else if (fill < 0) {
        Notify(NotificationTypes::CEMENT_MIXER_WRONG_PLEACE_FOR_CONCRETE);
    }
}

void ConcreteMixer::StopUnloadingCargo() {
    // Only a pour can end: an idle mixer has no stream to run out and no drum to report empty.
    if (!unloading) return;
    StopRoutine("UnloadCargo");
    FinishUnloading();
}

Routine ConcreteMixer::UnloadCargo() {
    unloading = true;
    CargoVehicle::StartUnloadingCargo();
    stream.Restart(StreamStart());
    if (unloadingParticleSystem) unloadingParticleSystem->Play();
    isFalling = true;
    while (cargo() > 0) {
        if (!stream.PourCement(StreamEnd(), StreamStep())) {
            // The concrete is still on its way down the chute.
            stream.CementFlow(cementFlowSpeed * Time::Delta());
            ShowFalling(false);
            co_await EndOfFrame();
            continue;
        }
        const float used = DropOneFrame();
        if (used > kLeastPour) {
            stream.CementFlow(cementFlowSpeed * Time::Delta());
            SetCargo(cargo() - used);
            ShowFalling(true);
        } else {
            if (isFalling) ShowFalling(false);
            else
                Notify(used < 0 ? NotificationTypes::CEMENT_MIXER_WRONG_PLEACE_FOR_CONCRETE
                                : NotificationTypes::CEMENT_MIXER_CHANGE_PLEACE_FOR_CONCRETE);
            // A pump may swing its boom to a new place; a chute alone has nowhere else to pour.
            if (!isConnectedToPomp) break;
        }
        co_await EndOfFrame();
    }
    FinishUnloading();
}

float ConcreteMixer::DropOneFrame() {
    unloadingSpeed = maxUnloadingSpeed * Time::Delta();
    return dropper ? dropper->DoADrop(unloadingSpeed) : CementDropper::kOffSite;
}

void ConcreteMixer::FinishUnloading() {
    if (isFinishing) return;
    isFinishing = true;
    StartRoutine("Finishing", Finishing());
}

Routine ConcreteMixer::Finishing() {
    if (cargo() <= 0) Notify(NotificationTypes::CEMENT_MIXER_NO_CONCRETE);
    while (!stream.StopPouringCement(StreamEnd(), StreamStep())) {
        if (stream.HasRunOut(StreamEnd()) && unloadingParticleSystem) unloadingParticleSystem->Stop();
        stream.CementFlow(cementFlowSpeed * Time::Delta());
        // What is still on the chute lands too, while the drum has it: an empty drum has none to give, and a form
        // that fills alike wherever it is poured would take it all the same.
        if (stream.head() >= StreamEnd() && cargo() > 0)
            if (const float used = DropOneFrame(); used > 0) SetCargo(cargo() - used);
        co_await EndOfFrame();
    }
    EndPour();
}

void ConcreteMixer::ForcedFinish() {
    StopRoutine("Finishing");
    EndPour();
}

void ConcreteMixer::EndPour() {
    unloading = false;
    isFinishing = false;
    CargoVehicle::StopUnloadingCargo();
    if (unloadingParticleSystem) unloadingParticleSystem->Stop();
}

void ConcreteMixer::ShowFalling(bool falling) {
    isFalling = falling;
    if (unloadingParticleSystem) unloadingParticleSystem->emissionRate = falling ? particleStartingEmision : 0;
}

float ConcreteMixer::StreamStart() const { return cementOffsetPerChute.empty() ? 0 : cementOffsetPerChute[0]; }

float ConcreteMixer::StreamEnd() const {
    const int open = chuteControl ? chuteControl->currChuteIndex : 0;
    const int entry = std::clamp(open + 1, 0, std::max(0, Count(cementOffsetPerChute) - 1));
    return cementOffsetPerChute.empty() ? 1 : cementOffsetPerChute[entry];
}

float ConcreteMixer::StreamStep() const { return cementExpansionSpeed * Time::Delta(); }

void ConcreteMixer::Notify(NotificationTypes type) { QLNotifications2::Instance().SendNotification(type); }

} // namespace bw
