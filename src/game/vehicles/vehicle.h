#pragma once

#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "game/vehicles/vehicle_state.h"

namespace bw {

class CameraPoint;
class MapIconPoint;
class Mesh;
class Rigidbody;
class SteeringWheelTQ;
class VehicleController;
class VehicleObject;
class VehicleStandardInput;

/// The base of every machine, truck and trailer. It sits on the root of its template, beside the driving physics.
///
/// A vehicle never decides that it is driven: the session resumes one and pauses the rest. Apart from that, its bodies
/// sleep (kinematic, wheels off) while it is far from the driven one.
class Vehicle : public Component {
public:
    enum class VehicleType {
        None = 0,
        Digger = 1,
        DumpTruck = 2,
        CementMixer = 4,
        PileDriver = 8,
        Crane = 16,
        CementPomp = 32
    };
    using VehicleState = bw::VehicleState;
    /// Which driver figure shows: the hands of the driver's view, the figure seen from outside, or neither.
    enum class ZorvikState { Inside, Outside, Disabled };
    /// What a class saves beyond the common record.
    using Variables = OrderedMap<std::string, std::string>;
    using VehicleParamDelegate = StaticEvent<Vehicle&>;

    static inline VehicleParamDelegate OnVehicleActive;
    static inline VehicleParamDelegate OnVehicleModeChange;

    // What the template sets.

    Ref<VehicleObject> vehicleObject;
    VehicleType type = VehicleType::None;
    bool isStationary = false;
    float workingSpeed = 0;               ///< The speed limit between `SlowDownToWork` and `SpeedUpAfterWork`, in m/s.
    float freezeDistance = 15;            ///< Metres from the driven vehicle at which the bodies go to sleep.
    LayerMask mask;                       ///< What the vehicle can be set down on.
    Bounds collisionCheckBounds;          ///< The vehicle's own box, down to the bottom of its tyres.
    RefList<Object> wheels;               ///< Switched off in sleep. The controller's wheel colliders when left empty.
    RefList<Collider> fakeWheelColliders; ///< Stand in for the wheels on a trailer.

    Ref<Object> zorvik;       ///< The driver, as seen from outside.
    Ref<Object> zorvikCrane;  ///< The same, in a crane's second cab.
    Ref<Object> zorvikInside; ///< What the driver's view sees of the driver.
    Ref<Object> zorvikLast;   ///< A figure that the session shows and hides itself.
    Ref<SteeringWheelTQ> wheel;
    RefList<Object> frontLight, brakeLight, revLight; ///< Each is lit while it is active.

    RefList<CameraPoint> cameraPoints;
    RefList<CameraPoint> workCameras;
    Ref<CameraPoint> driverCam;
    Ref<Transform> cameraPositionOverride; ///< What the follow view looks at, in place of the root.

    Template mapIcon;
    std::shared_ptr<Mesh> iconMesh;

    // State.

    bool isActive = false;
    bool isPaused = false;
    bool isAvailable = true; ///< The player may switch to it.
    bool isWorking = false;
    bool isTransported = false; ///< It rides on a trailer, and so always sleeps.
    bool canWork = false;       ///< It is inside a site's working zone.
    bool pausedBodies = false;  ///< The bodies are asleep.
    bool hasCargoContainer = false;
    bool handsVisible = false;
    VehicleState curState = VehicleState::None;
    int exp = 0;

    Ref<Rigidbody> _rigidbody;
    Ref<VehicleController> controller;
    Ref<VehicleStandardInput> input;
    RefList<Rigidbody> bodiesToStop;
    Ref<CameraPoint> currentCameraPoint;
    Ref<MapIconPoint> vehcileMapPoint;
    Ref<Transform> mapPointGO;

    // Set-up and saving.

    /// Finds the body, the controller and the input, and starts the self-check. Only the first call counts.
    void InitVehicle();
    virtual void SetUp();
    virtual void LoadVariables(const Variables& /*variables*/) {}
    virtual Variables SaveVariables() { return {}; }
    /// Takes the vehicle out of the company, and leaves its parts at the base.
    virtual void DespawnVehicle();

    // Being driven.

    void SetActive(bool isActiveBool);
    /// Unless `instantly`, the bodies sleep only once they have come to rest.
    void PauseVehicle(bool instantly);
    void ResumeVehicle();
    virtual void StartVehicle();
    virtual void StopVehicle();
    /// Every enabled vehicle gets every action of "SteeringEvent", paused or not.
    virtual void ReceiveInput(const std::string& /*name*/, float /*value*/) {}
    /// Whether this is the session's current vehicle.
    bool IsDriven() const;

    // Modes.

    /// True only when the mode changed and somebody was told.
    bool ChangeMode(VehicleState mod);
    virtual bool CanChangeMode(VehicleState /*mod*/) { return true; }
    virtual void ModeChanged(VehicleState /*mod*/) {}
    virtual void PrepareToWork() {}
    virtual bool PrepareToDrive() { return true; }
    void SlowDownToWork();
    void SpeedUpAfterWork();
    virtual void ChangeSteeringToDriveMode();

    // Moves. A class that overrides one `MoveToPosition` brings the other in with `using`.

    virtual void MoveToPosition(Vec3 pos, Quat rotation);
    /// Onto a marker, from a metre above it.
    virtual void MoveToPosition(Ref<Transform> t);
    /// Back to the base.
    virtual bool ResetVehicle();
    /// False when there is no road.
    virtual bool ResetVehicleToNearestRoadPoint();
    virtual void PutOnTheGround();
    virtual void ResetJoints() {}
    void LastResort();
    void DisconnectFromTrailer();
    /// The controller has caught the body running away, and has put it back.
    virtual void OnPreventHyperspaceJump() {}

    // Sleep.

    void SetUpBodiesCheck();
    /// Starts to put the bodies to sleep.
    void PauseRigidbodies(bool instantly);
    void UnpauseBodies();
    /// Wakes the bodies, and lets them sleep again once they have settled.
    void UpdateBodies(Collider& col);
    virtual void OnPauseRigidbodies() {}
    virtual void OnUnpauseRigidbodies() {}

    // What others ask.

    virtual float GetCargoPercentage() { return 0; }
    float GetSpeed() const;
    RefList<Collider> GetWheelsContacts() const;
    Ref<CameraPoint> GetCameraPoint(VehicleState mod, bool isStatic) const;
    Ref<CameraPoint> GetNextCameraPoint() const { return GetNextCameraPoint(curState); }
    Ref<CameraPoint> GetNextCameraPoint(VehicleState mod) const;

    // The driver.

    virtual void SetZorvikState(ZorvikState newStatus);
    /// Lets the hands follow the steering.
    void HandsInVehicleController();
    static void SetModelLayer(Object& model, Layer layer) { model.SetLayerOfTree(layer); }

protected:
    // A class that overrides one of these calls it.
    void OnEnable() override;
    void OnStart() override;
    void OnFrame() override;
    void OnLateFrame() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    /// Names the HUD's control set on "VehicleUiCategory".
    static void AnnounceControlSet(const std::string& category);
    void LockWorkCameras(bool locked);
    /// Shows the hands and lets the camera see close things, or neither.
    void ShowDriversView(bool inside);

private:
    Routine ListenForSteering();
    void ListenToSteering();
    void GameLoaded();
    void CreateMapIcon();
    void UpdateRecord();
    void AddDrivenDistance(float kilometres);

    Routine checkForActive();
    void SleepOrWake(const Vehicle& driven);
    void GuardPosition();
    Routine FallAsleep(bool instantly);
    void ActivateWheels();
    bool IsKeptAsleep() const;
    /// Lets go of a trailer, or of the tractor that pulls this.
    void Uncouple();
    void PlaceOnMask();

    Vec3 previousPosition; ///< The last one that was sound.
    int resets = 0;
    bool inited = false;
    bool checkingRoutine = false; ///< The self-check has begun; it never begins twice.
    bool bodiesListFilled = false;
    bool pausing = false; ///< Waiting for the main body to come to rest.
};

constexpr bool IsFlags(Vehicle::VehicleType /*type*/) { return true; }

} // namespace bw
