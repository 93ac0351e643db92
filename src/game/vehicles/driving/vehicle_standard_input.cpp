#include "game/vehicles/driving/vehicle_standard_input.h"

#include "game/session/events/named_events.h"
#include "game/vehicles/driving/vehicle_controller.h"
#include "game/vehicles/vehicle.h"

namespace bw {

namespace {

constexpr float kRollingSpeed = 0.1f;    ///< m/s above which the vehicle counts as moving in a direction.
constexpr float kPedalDown = 0.1f;       ///< A pedal further down than this counts as pressed.
constexpr float kSteerThatDrives = 0.5f; ///< With `moveOnSteering`, steering further than this also drives.

void SetAllActive(const RefList<Object>& objects, bool active) {
    for (const Ref<Object> object : objects)
        if (object) object->SetActive(active);
}

} // namespace

void VehicleStandardInput::OnEnable() {
    if (const Ref<QlEventStringFloat> steering = Named::SteeringEvent.Find())
        ListenWhileEnabled(steering->ev, this, &VehicleStandardInput::SteerEvent);
    if (!target) target = Get<VehicleController>();
}

void VehicleStandardInput::OnStart() {
    if (target) isCaterpillarTrack = target->isCaterpillarTrack;
    if (useSingleAxis) controlSeparateTracks = true;
}

void VehicleStandardInput::OnDisable() {
    // The releases of held controls would be missed while disabled, and the vehicle would drive off on resume.
    forwardInput = reverseInput = brakeInput = 0;
    steerInput = lastSteerInput = 0;
    forwardLeftInput = forwardRightInput = 0;
    if (!target) return;
    target->handbrakeInput = 1;
    target->throttleInput = target->throttleInputLeft = target->throttleInputRight = 0;
    target->brakeInput = 1;
}

void VehicleStandardInput::SteerEvent(const std::string& action, float value) {
    if (controlSeparateTracks) {
        if (action == "TrackLeft") ForwardLeft(value);
        else if (action == "TrackRight") ForwardRight(value);
        if (!useSingleAxis) return;
    }
    if (action == "SteerY") Forward(value);
    else if (action == "SteerX") Steer(value);
}

void VehicleStandardInput::Forward(float value) {
    if (continuousForwardAndReverse) {
        reverse = value < 0;
        forwardInput = std::max(value, 0.0f);
        reverseInput = std::max(-value, 0.0f);
        return;
    }
    // The gear lever decides the direction, and pulling back is the brake.
    forwardInput = 0;
    reverseInput = 0;
    brakeInput = value > 0 ? 0 : -value;
    if (value > 0) (reverse ? reverseInput : forwardInput) = value;
}

void VehicleStandardInput::Steer(float value) {
    lastSteerInput = value;
    steerInput = reversSteer ? -value : value;
    if (!moveOnSteering || std::abs(value) <= kSteerThatDrives) return;
    const float drive = reverse ? -reverseInput : forwardInput;
    if (drive > -kSteerThatDrives) {
        reverseInput = 0;
        forwardInput = std::max(forwardInput, std::abs(steerInput));
    } else {
        forwardInput = 0;
        reverseInput = std::abs(steerInput);
    }
    brakeInput = 0;
}

void VehicleStandardInput::OnPhysicsStep() {
    if (!target) return;
    if (stopInput) return HoldStill();
    if (exponentialSteer)
        steerInput = (lastSteerInput <= 0 ? 1.0f : -1.0f) * std::pow(std::abs(lastSteerInput), steerExponent);
    target->useSeparateTracks = controlSeparateTracks;
    if (controlSeparateTracks && isCaterpillarTrack) return DriveTracks();

    const float drive = ResolveDrive();
    target->steerInput = smoothSteer ? NextSteer(target->steerInput) : steerInput;
    if (separateControll) KeepListedWheelsStraight();
    if (moveOnSteering && steerInput != 0) forwardInput = std::max(forwardInput, std::abs(steerInput));
    target->throttleInput = target->throttleInputLeft = target->throttleInputRight = drive;
    target->brakeInput = brakeInput;
    target->handbrakeInput = handbrakeInput;
}

void VehicleStandardInput::HoldStill() const {
    target->throttleInput = target->throttleInputLeft = target->throttleInputRight = 0;
    target->brakeInput = 1;
    target->handbrakeInput = 1;
}

void VehicleStandardInput::DriveTracks() const {
    if (useSingleAxis) {
        // Mixed from the forward axis and the steering. The difference is not kept, or it would fall every step.
        // Steering right, as on a wheeled vehicle, drives the left track harder: the machine turns the way it is
        // steered.
        const float drive = forwardInput - reverseInput;
        target->throttleInput = drive;
        target->throttleInputLeft = drive + steerInput * turningRadious;
        target->throttleInputRight = drive - steerInput * turningRadious;
    } else {
        target->throttleInputLeft = forwardLeftInput;
        target->throttleInputRight = forwardRightInput;
        target->throttleInput = std::max(forwardLeftInput, forwardRightInput);
    }
    target->brakeInput = target->handbrakeInput = handbrakeInput;
}

float VehicleStandardInput::ResolveDrive() {
    if (!continuousForwardAndReverse) return reverse ? -reverseInput : forwardInput;
    // One axis drives, brakes and reverses: against the motion it brakes, and it changes direction once nearly still.
    const float speed = target->speed();
    if (speed > kRollingSpeed) {
        brakeInput = reverseInput;
        return forwardInput;
    }
    if (reverseInput > kPedalDown) {
        brakeInput = 0;
        return -reverseInput;
    }
    if (forwardInput <= kPedalDown) return 0;
    if (speed < -kRollingSpeed) {
        brakeInput = forwardInput;
        return 0;
    }
    brakeInput = 0;
    return forwardInput;
}

float VehicleStandardInput::NextSteer(float current) const {
    if (steerInput == 0) {
        const float next = current - Sign(current) * reverseTurnSmoothing;
        return Sign(next) != Sign(current) || current == 0 ? 0 : next;
    }
    // Towards any other request, easing off and steering the other way included.
    return Clamp(current + Clamp(steerInput - current, -turnSmoothing, turnSmoothing), -1, 1);
}

void VehicleStandardInput::KeepListedWheelsStraight() const {
    for (const int index : separateWheelsIndexes)
        if (index >= 0 && index < int(target->wheels.size())) target->wheels[index].steerWhenSteeringIsOff = 0;
}

void VehicleStandardInput::OnFrame() {
    if (target) SetLights();
}

void VehicleStandardInput::SetLights() const {
    const Vehicle* const lit = vehicle.get();
    if (!lit) return;
    SetAllActive(lit->brakeLight, brakeInput > 0);
    if (!reverse) SetAllActive(lit->revLight, false);
    else if (!continuousForwardAndReverse || (brakeInput == 0 && reverseInput > 0)) SetAllActive(lit->revLight, true);
}

} // namespace bw
