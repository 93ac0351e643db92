#pragma once

#include "engine/scene/component.h"

namespace bw {

class Vehicle;
class VehicleController;

/// Feeds a vehicle's controller from the driving actions of "SteeringEvent", and works its brake and reversing lights.
class VehicleStandardInput : public Component {
public:
    Ref<VehicleController> target; ///< The one on this object, when none is given.
    Ref<Vehicle> vehicle;          ///< Whose lights it works. The vehicle sets itself here.

    bool smoothSteer = true;
    float turnSmoothing = 0.02f;        ///< Steering travel in a step, towards what is asked.
    float reverseTurnSmoothing = 0.02f; ///< The same, back to the centre.
    bool reversSteer = false;
    bool exponentialSteer = false; ///< Also reverses the steering.
    float steerExponent = 2;
    bool moveOnSteering = false;             ///< Steering alone also drives.
    bool continuousForwardAndReverse = true; ///< One axis drives, brakes and reverses. Otherwise the gear decides.
    bool separateControll = false;           ///< Keeps the listed wheels straight.
    std::vector<int> separateWheelsIndexes;
    float maxSpeedToControllSeparateWheels = 50; ///< m/s.

    bool controlSeparateTracks = false; ///< "TrackLeft" and "TrackRight" drive the tracks.
    bool useSingleAxis = false;         ///< The tracks are mixed from "SteerY" and "SteerX" instead.
    float turningRadious = 0.75f;       ///< The share of the steering that one track gains and the other loses.

    bool stopInput = false;          ///< A machine holds the vehicle while it works.
    bool isCaterpillarTrack = false; ///< The controller's, as it was at start.
    bool reverse = false;            ///< The gear.

    // What is asked for.
    float forwardInput = 0, reverseInput = 0, brakeInput = 0, handbrakeInput = 0;
    float forwardLeftInput = 0, forwardRightInput = 0;
    float steerInput = 0;
    float lastSteerInput = 0; ///< As it was received.

    void SteerEvent(const std::string& action, float value);
    void Forward(float value);
    void Steer(float value);
    void ForwardLeft(float value) { forwardLeftInput = value; }
    void ForwardRight(float value) { forwardRightInput = value; }

private:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;
    void OnPhysicsStep() override;
    void OnFrame() override;

    void HoldStill() const;
    void DriveTracks() const;
    float ResolveDrive();
    float NextSteer(float current) const;
    void KeepListedWheelsStraight() const;
    void SetLights() const;
};

} // namespace bw
