/*
 * Finds a vehicle's driving parts, ties them to the session's events, and handles its map icon,
 * modes, working speed, zones, cameras and driver figures. InitVehicle can be reached from SetUp,
 * from OnEnable or from a trigger, and whichever comes first does the work. Being driven is the
 * session's decision: IsDriven only compares pointers, and SetActive passes the decision on to
 * pausing and resuming. Work and driving are a pair, with isWorking as the state between them,
 * while canWork records only the zone.
 */
#include "game/vehicles/vehicle.h"

#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "game/construction/catalogue/vehicle_object.h"
#include "game/hud/map/map_icon_point.h"
#include "game/layers.h"
#include "game/machines/cargo/cargo_container.h"
#include "game/session/events/events_manager.h"
#include "game/session/events/named_events.h"
#include "game/session/game_controller.h"
#include "game/vehicles/cameras/camera_point.h"
#include "game/vehicles/cameras/vehicle_camera_controller.h"
#include "game/vehicles/driving/vehicle_controller.h"
#include "game/vehicles/driving/vehicle_standard_input.h"
#include "game/vehicles/places/main_base.h"
#include "game/vehicles/vehicle_bodies.h"

namespace bw {

namespace {

constexpr float kMapIconHeight = 125;   ///< Metres, above everything the map's camera sees.
constexpr float kNearClipInside = 0.1f; ///< Metres: the cab's own inside is close to the driver's eyes.
constexpr float kNearClipOutside = 0.4f;
constexpr float kLostBelow = -100; ///< Metres: a vehicle that starts lower has fallen out of the world.

} // namespace

// Set-up.

void Vehicle::InitVehicle() {
    // The flag is set before the search, so a controller that is missing at the first call is not
    // looked for by a later one.
    if (inited) return;
    inited = true;
    controller = Get<VehicleController>();
    input = Get<VehicleStandardInput>();
    if (!_rigidbody) _rigidbody = Get<Rigidbody>();
    // The driving parts know their vehicle through this, and not by looking for it.
    if (VehicleController* const driving = controller.get()) driving->thiVeh = this;
    if (VehicleStandardInput* const drive = input.get()) drive->vehicle = this;
    SetUpBodiesCheck();
}

void Vehicle::SetUp() {
    InitVehicle();
    const Ref<GameController> session = GameController::Instance();
    if (session && session->currentProfile) input = GetInChildren<VehicleStandardInput>();
}

void Vehicle::OnEnable() {
    ListenWhileEnabled(EventsManager::OnGameLoaded, this, &Vehicle::GameLoaded);
    InitVehicle();
    input = GetInChildren<VehicleStandardInput>();
    if (VehicleStandardInput* const drive = input.get()) drive->vehicle = this;
    if (const Ref<VehicleController> driving = controller)
        ListenWhileEnabled(driving->onDistanceDriven, this, &Vehicle::AddDrivenDistance);
    // With the registry already there, the vehicle listens at once; otherwise the routine looks
    // again each frame and subscribes when it appears.
    if (QlEventSystem::Instance()) ListenToSteering();
    else StartRoutine("ListenForSteering", ListenForSteering());
}

void Vehicle::OnDisable() {
    StopRoutine("ListenForSteering");
    StopRoutine("checkForActive");
}

Routine Vehicle::ListenForSteering() {
    // A vehicle of the first scene may wake before the registry of named events.
    while (!QlEventSystem::Instance()) {
        EndOfFrame frame;
        co_await frame;
    }
    ListenToSteering();
}

void Vehicle::ListenToSteering() {
    if (const Ref<QlEventStringFloat> steering = Named::SteeringEvent.Find())
        ListenWhileEnabled(steering->ev, this, &Vehicle::ReceiveInput);
}

void Vehicle::OnStart() {
    const Ref<GameController> session = GameController::Instance();
    if (zorvik && !IsDriven()) SetZorvikState(ZorvikState::Disabled);
    hasCargoContainer = GetInChildren<CargoContainer>(Inactive::Include) != nullptr;
    if (wheels.empty() && controller)
        for (const Wheel& driven : controller->wheels)
            if (driven.wheelCollider) wheels.push_back(driven.wheelCollider->object());
    if (zorvikInside) SetModelLayer(*zorvikInside, layers::kInvisible);
    // This comes before the position is read below, so a vehicle that fell out of the world is
    // measured where the reset put it. The limit itself still counts as inside: at -100 nothing
    // happens, at -101 the vehicle is reset.
    if (transform().position().y < kLostBelow) ResetVehicle();
    previousPosition =
        VehicleBodies::IsSoundPosition(previousPosition) ? transform().position() : VehicleBodies::kBasePosition;
    // A vehicle bought or restored after the game has loaded would otherwise never show on the map.
    if (session && session->isGameLoaded) CreateMapIcon();
}

void Vehicle::OnFrame() { HandsInVehicleController(); }

void Vehicle::OnLateFrame() {
    if (!mapPointGO) return;
    const Vec3 at = transform().position();
    // The icon follows on the ground plane only. A vehicle at (300, 60, 900) has its icon at (300,
    // 125, 900), however high the road climbs.
    mapPointGO->SetPosition({at.x, kMapIconHeight, at.z});
}

void Vehicle::OnDestroy() {
    // CreateMapIcon makes the icon as an object of its own, with no parent given, so it has to be
    // destroyed along with the vehicle.
    if (mapPointGO) mapPointGO->object().Destroy();
}

void Vehicle::GameLoaded() { CreateMapIcon(); }

void Vehicle::CreateMapIcon() {
    // Both OnStart and GameLoaded may ask for the icon. The second request finds mapPointGO set
    // and makes no duplicate; without a template there is no icon, and OnLateFrame then has
    // nothing to move.
    if (!mapIcon || mapPointGO) return;
    Object& icon = mapIcon.Instantiate(Pose{{0, 25, 0}, {}});
    mapPointGO = icon.transform();
    if (const Ref<MapIconPoint> point = icon.Get<MapIconPoint>()) {
        point->vehicle = this;
        point->type = MapIconPoint::MapIconType::VEHICLE;
        point->mesh = iconMesh;
        point->Refresh();
        vehcileMapPoint = point;
    }
}

void Vehicle::DespawnVehicle() {
    if (const Ref<GameController> session = GameController::Instance()) session->RemoveVehicle(*this);
    if (vehicleObject && !vehicleObject->parts.empty())
        if (const Template parts = vehicleObject->GetPartModel()) {
            const Ref<GameController> session = GameController::Instance();
            const Ref<MainBase> base = session ? session->mainBase : nullptr;
            // The parts go to the base's spawn point when there is one. Without a session, a base
            // or that point they are still created, just with no pose given.
            if (base && base->templatesSpawnPoint) parts.Instantiate(base->templatesSpawnPoint->pose());
            else parts.Instantiate();
        }
    object().Destroy();
}

// Being driven.

bool Vehicle::IsDriven() const {
    const Ref<GameController> session = GameController::Instance();
    return session && session->currentVehicle.get() == this;
}

void Vehicle::SetActive(bool isActiveBool) {
    // The flag changes first, so code reached from resuming, pausing or the event sees the new
    // value. Activating raises the event each time, even for a vehicle that was not paused, while
    // deactivating a paused vehicle does nothing more. The pause is not instant, so a rolling
    // vehicle may come to rest first.
    isActive = isActiveBool;
    if (isActive) {
        if (isPaused) ResumeVehicle();
        if (OnVehicleActive.ListenerCount() > 0) OnVehicleActive.Raise(*this);
    } else if (!isPaused) {
        PauseVehicle(false);
    }
}

void Vehicle::StartVehicle() {
    if (!isStationary) LockWorkCameras(false);
}

void Vehicle::StopVehicle() {
    for (const RefList<Object>* lights : {&frontLight, &brakeLight, &revLight})
        for (const Ref<Object> light : *lights)
            if (light) light->SetActive(false);
}

void Vehicle::AnnounceControlSet(const std::string& category) { Named::VehicleUiCategory.Run(category); }

void Vehicle::LockWorkCameras(bool locked) {
    for (const Ref<CameraPoint> point : workCameras)
        if (point) point->isLocked = locked;
}

void Vehicle::UpdateRecord() {
    // A stationary vehicle's moves are not passed to the profile.
    if (isStationary) return;
    const Ref<GameController> session = GameController::Instance();
    if (session && session->currentProfile) session->currentProfile->ApplyVehicleChanges(this);
}

void Vehicle::AddDrivenDistance(float kilometres) {
    if (const Ref<GameController> session = GameController::Instance()) session->AddTraveledDistance(kilometres);
}

// Modes.

bool Vehicle::ChangeMode(VehicleState mod) {
    // False has three causes: the mode is already set, the class refuses it, or nobody listens. In
    // the last case the mode has changed all the same, so a caller that needs to know the mode
    // reads curState.
    if (mod == curState || !CanChangeMode(mod)) return false;
    curState = mod;
    ModeChanged(mod);
    if (OnVehicleModeChange.ListenerCount() == 0) return false;
    OnVehicleModeChange.Raise(*this);
    return true;
}

void Vehicle::SlowDownToWork() {
    if (isWorking) return;
    if (controller) {
        // Handbrake and limits are in place before PrepareToWork runs, and isWorking turns true
        // only after it. With a workingSpeed of 2, both directions are held to 2 m/s.
        controller->workingHandbrake = true;
        controller->maxSpeedForward = controller->maxSpeedReverse = workingSpeed;
    }
    PrepareToWork();
    isWorking = true;
    if (controller) controller->ChangeMask(true);
}

void Vehicle::SpeedUpAfterWork() {
    if (!isWorking) return;
    if (controller) {
        controller->workingHandbrake = false;
        // The limits for driving, and not those that held before work: a machine may have changed them meanwhile.
        controller->maxSpeedForward = controller->constMaxSpeedForward;
        controller->maxSpeedReverse = controller->constMaxSpeedReverse;
    }
    // The result is not used: work ends whatever the class returns. An override still sees
    // isWorking as true here.
    PrepareToDrive();
    isWorking = false;
    if (controller) controller->ChangeMask(false);
}

void Vehicle::ChangeSteeringToDriveMode() {
    // The mode change goes through ReceiveInput, the same way as an action from the steering
    // event, so a class needs only one handler for both. The base class ignores it.
    ReceiveInput("ChangeMode", -1);
    EventsManager::ChangeSteeringType(vehicleObject ? vehicleObject->vehicleName : std::string{}, "Drive");
}

// Zones.

void Vehicle::OnTriggerEnter(Collider& other) {
    // A trigger may arrive before the vehicle has been set up. If there is still no controller
    // afterwards, the zone is recorded in canWork all the same.
    if (!controller) InitVehicle();
    if (other.object().tag == "WorkingZone") canWork = true;
    else if (other.object().tag == "Killzone") ResetVehicle();
    // This runs for every trigger entered, whatever its tag; one that is no working zone passes
    // the present canWork on again.
    if (controller) controller->ChangeMask(canWork);
}

void Vehicle::OnTriggerExit(Collider& other) {
    if (other.object().tag == "WorkingZone") canWork = false;
    if (controller) controller->ChangeMask(canWork);
}

// What others ask.

float Vehicle::GetSpeed() const { return controller ? controller->speed() : 0; }

RefList<Collider> Vehicle::GetWheelsContacts() const {
    return controller ? controller->GetWheelsContacts() : RefList<Collider>{};
}

Ref<CameraPoint> Vehicle::GetCameraPoint(VehicleState mod, bool isStatic) const {
    // The first match in list order wins, so the order of cameraPoints decides between several
    // that suit.
    for (const Ref<CameraPoint> point : cameraPoints)
        if (point && point->isStatic == isStatic && Contains(point->modes, mod)) return point;
    return nullptr;
}

Ref<CameraPoint> Vehicle::GetNextCameraPoint(VehicleState mod) const {
    RefList<CameraPoint> offered;
    for (const Ref<CameraPoint> point : cameraPoints)
        if (point && Contains(point->modes, mod)) offered.push_back(point);
    if (offered.empty()) return nullptr;
    const auto current = std::ranges::find(offered, currentCameraPoint);
    // With A, B and C offered, B leads to C, and C leads back to A. A current camera that this
    // mode does not offer also leads to A, and a single camera leads to itself.
    if (current == offered.end() || std::next(current) == offered.end()) return offered.front();
    return *std::next(current);
}

// The driver.

void Vehicle::SetZorvikState(ZorvikState newStatus) {
    // The outside figure and the driver's view are switched together in each case, so the two
    // never show at once. A value outside the three changes nothing.
    switch (newStatus) {
    case ZorvikState::Inside:
        if (zorvik) zorvik->SetActive(false);
        ShowDriversView(true);
        break;
    case ZorvikState::Outside:
        if (zorvik) zorvik->SetActive(true);
        ShowDriversView(false);
        break;
    case ZorvikState::Disabled:
        if (zorvik) zorvik->SetActive(false);
        ShowDriversView(false);
        break;
    default: return;
    }
}

void Vehicle::ShowDriversView(bool inside) {
    // The hands are hidden by their layer and not switched off, so this leaves the object's active
    // state alone.
    if (zorvikInside) SetModelLayer(*zorvikInside, inside ? layers::kDefault : layers::kInvisible);
    handsVisible = zorvikInside && inside;
    const Ref<GameController> session = GameController::Instance();
    const Ref<VehicleCameraController> rig = session ? session->cameraController : nullptr;
    if (rig && rig->thisCam) rig->thisCam->nearClip = inside ? kNearClipInside : kNearClipOutside;
}

void Vehicle::HandsInVehicleController() {
    if (!controller || !zorvikInside) return;
    // Called each frame from OnFrame, whether or not the hands are visible, so their pose is
    // already right when the view changes to the inside.
    if (const Ref<Animator> hands = zorvikInside->Get<Animator>()) hands->SetFloat("Blend", controller->steerInput);
}

} // namespace bw
