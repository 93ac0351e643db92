#pragma once

#include "engine/physics/rigidbody.h"
#include "game/vehicles/driving/wheel.h"

namespace bw {

class Vehicle;

/// Makes a machine move: it turns throttle, brake and steering into tyre forces on the body that it sits on.
///
/// The wheel colliders give only their suspension. Grip, drive, brakes and tracks are all worked out here. Speeds are
/// in metres a second, and forces in newtons for each wheel.
class VehicleController : public Component {
public:
    enum class BrakeMode { Slip, Ratio };
    enum class UpdateRate { OnUpdate, OnFixedUpdate, Disabled };
    enum class PositionMode { Accurate, Fast };

    // The chassis.

    std::vector<Wheel> wheels;
    RefList<WheelCollider> fakeWheels; ///< These only carry the body.
    bool isCaterpillarTrack = false;
    Ref<Transform> centerOfMass;
    float tireFriction = 1;
    float antiRoll = 0.2f;       ///< How far sideways forces are lifted towards the centre of mass, in 0..1.
    float maxSteerAngle = 35;    ///< Degrees.
    float steeringOverdrive = 0; ///< Metres by which sideways forces move forward, on tracks and in counter-steering.
    float aeroDrag = 0;          ///< Newtons for each squared unit of speed.
    float aeroDownforce = 1;
    float aeroAppPointOffset = -0.5f; ///< Metres ahead of the origin at which the air acts.
    float defaultGroundGrip = 1;
    float defaultGroundDrag = 0;

    // Drive.

    float maxSpeedForward = 27.78f; ///< Lowered while working.
    float maxSpeedReverse = 12;
    float constMaxSpeedForward = 0; ///< The limits for driving, copied when enabled.
    float constMaxSpeedReverse = 0;
    float maxDriveForce = 2000; ///< Newtons on each driven wheel; on tracks, of each track, wherever its belt touches.
    float forceCurveShape = 0.5f; ///< How the drive force fades towards top speed: 0.5 is evenly, more holds it longer.
    float maxDriveSlip = 4;
    float driveForceToMaxSlip = 1000; ///< The excess force that spins a wheel fully.

    // Brakes.

    float maxBrakeForce = 3000; ///< Newtons on each braked wheel; on tracks, of each track, as the drive.
    float brakeForceToMaxSlip = 1000;
    BrakeMode brakeMode = BrakeMode::Slip;
    float maxBrakeSlip = 2;
    float maxBrakeRatio = 0.5f;
    BrakeMode handbrakeMode = BrakeMode::Slip;
    float maxHandbrakeSlip = 10;
    float maxHandbrakeRatio = 1;
    bool workingHandbrake = false; ///< The handbrake comes on above the forward limit.

    // Driving aids, each with its strength in 0..1.

    bool tcEnabled = false;
    float tcRatio = 1;
    bool absEnabled = false;
    float absRatio = 1;
    bool espEnabled = false;
    float espRatio = 0.5f;

    // How the wheels are simulated and shown.

    UpdateRate spinUpdateRate = UpdateRate::OnUpdate;
    PositionMode wheelPositionMode = PositionMode::Accurate;
    std::string wheelLayer = "Wheel";
    std::string wheelWorkLayer = "WorkingWheels";
    bool disallowRuntimeChanges = false; ///< The springs are tuned once, and not again as the load changes.
    bool disableWheelHitCorrection = false;
    bool disableSteerAngleCorrection = false;
    bool computeExtendedTireData = false;
    float sleepVelocity = 0.1f; ///< A wheel that is faster than this keeps the body awake.

    // Inputs.

    bool isActive = false; ///< It is being driven. Otherwise it holds its brakes.
    bool useSeparateTracks = false;
    float steerInput = 0;    ///< -1..1.
    float throttleInput = 0; ///< -1..1.
    float throttleInputLeft = 0, throttleInputRight = 0;
    float brakeInput = 0, handbrakeInput = 0; ///< 0..1.

    Ref<Vehicle> thiVeh;            ///< The vehicle sets itself here when it is set up.
    RefList<Collider> m_colliders;  ///< All of the vehicle's.
    std::vector<Layer> m_colLayers; ///< The layer that each belongs on.

    /// Kilometres driven in a physics step, while the vehicle is driven and really moves.
    Event<float> onDistanceDriven;

    /// Negative in reverse.
    float speed() const { return m_speed; }
    /// Degrees between where it heads and where it goes.
    float speedAngle() const { return m_speedAngle; }
    const std::vector<WheelData>& wheelData() const { return m_wheelData; }
    Ref<Rigidbody> cachedRigidbody() const { return body; }
    /// The collider under each wheel; empty for one in the air.
    RefList<Collider> GetWheelsContacts() const;

    /// Chooses what the wheels' own rays see.
    void ChangeMask(bool working) { currentMask = working ? layerMaskWorking : layerMask; }
    void EnableCollidersRaycast();
    void DisableCollidersRaycast();
    /// Puts the body's centre of mass at `centerOfMass`, if there is one.
    void ApplyCenterOfMass();
    /// Fits each wheel collider to its visible wheel.
    void AdjustWheelColliders();

private:
    /// How hard one wheel is braked, and how far the brake may make it slip.
    struct Braking {
        float amount = 0;
        float ratio = 1;
        float slip = 0;
    };

    void OnEnable() override;
    void OnDisable() override;
    void OnPhysicsStep() override;
    void OnFrame() override;
    void OnContactEnter(const Contact& contact) override;

    void BuildLayerMasks();
    void CollectColliders();
    void SetUpWheels();
    void SetUpCollider(WheelCollider& collider) const;
    void CatchRunaway();
    void ResolveInputs();
    bool TracksAreIdle() const;
    bool IsResting() const;
    void SimulateWheel(WheelData& data);
    void UpdateWheelSleep(const WheelData& data) const;
    void ApplyAirForces(bool grounded);
    void CountDistance() const;

    // Suspension, steering and the visible wheels.
    void TuneSpring(WheelCollider& collider) const;
    float ForceDistance(const WheelCollider& collider) const;
    std::optional<RaycastHit> CastWheelRay(const WheelData& data, Vec3 direction);
    void UpdateSuspension(WheelData& data);
    void UpdateSteering(WheelData& data) const;
    float SteerAngleOf(const Wheel& wheel) const;
    float Elongation(WheelData& data);
    void UpdatePose(WheelData& data);
    LayerMask MaskFor(const WheelCollider& collider) const;
    bool PoseFollowsSteps() const;

    // Tyres.
    void UpdateLocalFrame(WheelData& data) const;
    float TrackThrottle(const Wheel& wheel) const;
    void WeighTracks();
    float TrackShare(const WheelData& data) const;
    float ThrottleOf(const Wheel& wheel) const;
    Braking BrakingOf(const WheelData& data, float throttle) const;
    float DriveForce(const Wheel& wheel, float demand) const;
    void ComputeTireForces(WheelData& data) const;
    void ApplyTireForces(WheelData& data);

    Ref<Rigidbody> body;
    std::vector<WheelData> m_wheelData;
    float m_speed = 0;
    float m_speedAngle = 0;
    LayerMask layerMask, layerMaskWorking, currentMask;
    Vec3 previousPosition;
    bool m_usesHandbrake = false;
    float m_trackLoad[2] = {}; ///< Newtons that the contacts of the left and the right track carry in this step.
    float m_lastStrongImpactTime = -kInfinity; ///< Real seconds.
};

} // namespace bw
