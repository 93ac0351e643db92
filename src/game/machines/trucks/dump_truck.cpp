// The dump truck: a body that the driver tips by holding a control, and the unloading that pours the load out of it
// through the dropper behind the tailgate, onto a pit's ground or into whatever takes bulk, such as the dirt dump.
#include "game/machines/trucks/dump_truck.h"

#include "engine/animation/animator.h"
#include "engine/render/particle_system.h"
#include "game/ground/materials/dirt_dropper.h"
#include "game/ground/materials/mesh_mixer.h"
#include "game/session/events/events_manager.h"
#include "game/vehicles/saved_joints.h"

#include <algorithm>

namespace bw {
namespace {

constexpr std::string_view kTipperState = "ControlTipper", kRestState = "Default";
constexpr std::string_view kTipperControl = "TipperControl";
constexpr std::string_view kBaseLayer = "Base Layer";

} // namespace

void DumpTruck::OnEnable() {
    CargoVehicle::OnEnable();
    SetUp();
    if (!cargoMesh) cargoMesh = GetInChildren<MeshMixer>();
    if (!dirtDropper) dirtDropper = GetInChildren<DirtDropper>();
    if (unloadingParticleSystem && particlesStartEmmisionRate <= 0)
        particlesStartEmmisionRate = unloadingParticleSystem->emissionRate;
    tipperInput = 0;
}

void DumpTruck::ReceiveInput(const std::string& name, float value) {
    // Every enabled vehicle hears the steering: only the driven one tips.
    if (isPaused || !IsDriven()) return;
    if (name == "Tipper") tipperInput = value;
}

float DumpTruck::TipperProgress() const {
    if (!anim) return 0;
    const int layer = std::max(anim->GetLayerIndex(kBaseLayer), 0);
    return Clamp01(anim->GetCurrentState(layer).normalizedTime);
}

bool DumpTruck::IsTipping() const {
    if (!anim) return false;
    const int layer = std::max(anim->GetLayerIndex(kBaseLayer), 0);
    return anim->GetCurrentState(layer).IsName(kTipperState);
}

void DumpTruck::OnFrame() {
    // A control held by a driver who has left, or a paused truck, holds nothing.
    if (isPaused || !IsDriven()) tipperInput = 0;
    if (anim) anim->SetFloat(kTipperControl, tipperInput);
    if (IsTipping()) {
        SlowDownToWork();
        StartUnloadingCargo();
    } else {
        SpeedUpAfterWork();
        StopUnloadingCargo();
    }
    CargoVehicle::OnFrame();
}

Vehicle::Variables DumpTruck::SaveVariables() {
    Variables variables = CargoVehicle::SaveVariables();
    SaveJoints(variables, Joints());
    return variables;
}

void DumpTruck::LoadVariables(const Variables& variables) {
    CargoVehicle::LoadVariables(variables);
    RestoreJoints(variables, Joints());
}

std::vector<SavedJoint> DumpTruck::Joints() {
    if (!anim) return {};
    const auto tip = [this](float share) {
        if (share > 0) anim->Play(kTipperState, 0, std::optional<float>{share});
    };
    return {{"tipper", 0, 1, IsTipping() ? TipperProgress() : 0, tip}};
}

void DumpTruck::ResetJoints() {
    if (!anim) return;
    anim->Play(kTipperState, 0, std::optional<float>{0});
    anim->Play(kRestState, 0, std::optional<float>{0});
}

void DumpTruck::ChangeSteeringToDriveMode() { EventsManager::ChangeSteeringType("DumpTruck", "Drive"); }

void DumpTruck::WeightChange() {
    CargoVehicle::WeightChange();
    if (cargoMesh) cargoMesh->quantity = DivideOrZero(fillPercentage, maxFillRatio);
}

void DumpTruck::StartUnloadingCargo() {
    if (cargoMesh) cargoMesh->meshBfactor = TipperProgress();
    if (unloading || cargo() <= 0) return;
    // Set before the routine runs, so that the next frame starts no second one.
    unloading = true;
    CargoVehicle::StartUnloadingCargo();
    StopRoutine("Unload");
    StartRoutine("Unload", Unload());
}

void DumpTruck::StopUnloadingCargo() {
    if (!unloading) return;
    CargoVehicle::StopUnloadingCargo();
    StopRoutine("Unload");
    FinishUnloading();
}

void DumpTruck::FinishUnloading() {
    unloading = false;
    if (dirtDropper) dirtDropper->isDropping = false;
    if (unloadingParticleSystem && unloadingParticleSystem->isPlaying()) unloadingParticleSystem->Stop();
}

Routine DumpTruck::Unload() {
    unloading = true;
    if (unloadingParticleSystem && cargo() > 0) unloadingParticleSystem->Play();
    if (dirtDropper) {
        dirtDropper->isDropping = true;
        dirtDropper->product = currentProductType;
    }
    if (cargoMesh) cargoMesh->meshBfactor = TipperProgress();
    while (cargo() > 0 && UnloadOneFrame()) co_await EndOfFrame();
    FinishUnloading();
}

bool DumpTruck::UnloadOneFrame() {
    if (!dirtDropper) return false;
    if (unloadingParticleSystem && !unloadingParticleSystem->isPlaying()) unloadingParticleSystem->Play();
    const float tilt = TipperProgress();
    unloadingSpeed = maxUnloadingSpeed * Time::Delta() * tilt * kFullTiltRate;
    // The load is charged to the sites it came from, oldest first, so a frame pours no more than the first one holds:
    // what a dump pays for is then what left the truck, and each site's haul counts only its own dirt.
    float offered = std::min(unloadingSpeed, cargo());
    if (!productLocations.empty()) {
        dirtDropper->building = productLocations.begin()->first;
        offered = std::min(offered, productLocations.begin()->second);
    }
    dirtDropper->frequency = tilt;
    SetDropQuantity(offered);
    if (unloadingParticleSystem) unloadingParticleSystem->emissionRate = tilt * particlesStartEmmisionRate;

    droppedValue = dirtDropper->DoADrop();
    if (droppedValue == 0) return false;
    // A container counts as having taken the whole offer; a pit answers minus what it placed, or a radius when it
    // placed all.
    const float left = droppedValue > 0 ? offered : std::min(-droppedValue / std::max(dirtMulitplier, 1e-6f), offered);
    ChargeToOrigin(left);
    unloadingSpeed = left;
    SetCargo(Clamp(cargo() - left, 0, maxCargo));
    // Rounding leaves crumbs in the tally that no longer lie in the body.
    if (cargo() <= 0) productLocations.clear();
    return true;
}

float DumpTruck::ChargeToOrigin(float amount) {
    if (productLocations.empty()) return amount;
    auto& [site, held] = *productLocations.begin();
    const float charged = std::min(amount, held);
    held -= charged;
    if (held <= 0) productLocations.Remove(site);
    return charged;
}

void DumpTruck::SetDropQuantity(float amount) const {
    if (dirtDropper) dirtDropper->quantityPerDrop = Clamp(dirtMulitplier * amount, 0, dirtMulitplier * cargo());
}

// The articulated dumper steers about its pivot, which a reset straightens.

void DumpTruckBig::OnEnable() {
    DumpTruck::OnEnable();
    steeringLimitAngles = std::abs(steeringLimitAngles);
    if (front) currentRotation = front->localEuler().y;
}

void DumpTruckBig::ResetJoints() {
    DumpTruck::ResetJoints();
    if (front) front->RotateLocal({0, -currentRotation, 0});
    if (chasis) chasis->RotateLocal({0, currentRotation, 0});
    if (front && chasisRoot) front->SetPosition(chasisRoot->position());
    currentRotation = 0;
}

} // namespace bw
