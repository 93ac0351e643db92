#include "game/vehicles/sound/vehicle_sound.h"

#include "engine/audio/audio_source.h"
#include "engine/audio/engine_sound.h"
#include "game/vehicles/driving/vehicle_controller.h"

#include <algorithm>

namespace bw {
namespace {

constexpr float kBackingSpeed = 0.2f; ///< m/s: slower than this, a machine counts as standing.
constexpr float kThrottleLoad = 0.7f; ///< The load that a pedal pressed down gives, with nothing to push against.

} // namespace

void VehicleSound::OnCreate() {
    if (!controller) controller = GetInParents<VehicleController>(Inactive::Include);
}

void VehicleSound::OnFrame() {
    const bool running = controller && controller->isActive;
    SetRunning(running);
    if (!running) return;
    if (engine) {
        engine->load = Load();
        engine->speed = Revs();
    }
    if (reversingAlarm) {
        if (!IsReversing()) reversingAlarm->Stop();
        else if (!reversingAlarm->isPlaying()) reversingAlarm->Play();
    }
}

void VehicleSound::SetRunning(bool running) {
    if (engine && engine->enabled() != running) {
        // A parked machine is switched off: its loops stop, and start afresh as it is driven again.
        for (const Ref<AudioSource>& loop : {engine->idle, engine->labour})
            if (loop) loop->SetEnabled(running);
        engine->SetEnabled(running);
    }
    if (!running && reversingAlarm && reversingAlarm->isPlaying()) reversingAlarm->Stop();
}

float VehicleSound::DriveShare() const {
    float force = 0;
    int driven = 0;
    for (const WheelData& wheel : controller->wheelData()) {
        if (!wheel.wheel || !wheel.wheel->drive || !wheel.grounded) continue;
        force += std::abs(wheel.tireForce.y);
        ++driven;
    }
    // A track's pull is shared among its contacts, so a tracked machine's full pull is that of its two tracks.
    const float drivers = controller->isCaterpillarTrack ? std::min(driven, 2) : driven;
    return driven == 0 ? 0 : Clamp01(force / (float(drivers) * controller->maxDriveForce));
}

float VehicleSound::Load() const {
    if (!controller) return 0;
    const VehicleController& c = *controller;
    const float pedal =
        std::max({std::abs(c.throttleInput), std::abs(c.throttleInputLeft), std::abs(c.throttleInputRight)});
    return Clamp01(std::max(DriveShare(), kThrottleLoad * pedal));
}

float VehicleSound::Revs() const {
    if (!controller) return 0;
    const VehicleController& c = *controller;
    const float limit = c.speed() >= 0 ? c.maxSpeedForward : c.maxSpeedReverse;
    const float roadRevs = DivideOrZero(std::abs(c.speed()), limit);
    return Clamp01(std::max(roadRevs, revsUnderLoad * Load()));
}

bool VehicleSound::IsReversing() const {
    if (!controller) return false;
    const VehicleController& c = *controller;
    // Backing, or pressing back while not rolling forward.
    return c.speed() < -kBackingSpeed || (c.throttleInput < 0 && c.speed() < kBackingSpeed);
}

} // namespace bw
