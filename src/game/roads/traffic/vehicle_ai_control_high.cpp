/*
 * Switches a traffic car on and off and moves it from waypoint to waypoint. AiControl picks
 * between physics and moving by hand, then chooses pos, the spot to make for; AdjustSteeringValues
 * turns pos into steer and speed, and SteerTransforms or SteerPhysics carries them out. A car
 * under way follows the route from lastPoint to point, with currentIndex as its place among that
 * route's samples. While lastPoint is null it is still heading for its first point.
 */
#include "game/roads/traffic/vehicle_ai_control_high.h"

#include "engine/audio/audio_source.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "game/roads/graph/nearest.h"
#include "game/roads/ql_road_manager.h"
#include "game/roads/traffic/ai_control_manager.h"
#include "game/roads/traffic/wheel_car_controller.h"
#include "game/session/game_controller.h"
#include "game/vehicles/vehicle.h"

namespace bw {
namespace {

// Shares of the top speed.
constexpr float kSpeedOnEnteringPhysics = 0.75f;
constexpr float kGainPerSecond = 0.5f, kLossPerSecond = 1.5f;

// Samples from one waypoint to the next.
constexpr int kCruisingStride = 6, kCarefulStride = 2;

} // namespace

void VehicleAIControlHigh::OnStart() {
    if (FindCar()) _rigidbody->maxDepenetrationVelocity = 2;
}

void VehicleAIControlHigh::SetActive(bool activate) {
    // SwitchOff disables the object, and OnDisable calls back into here; mIsActive is already
    // false by then, so this test ends the recursion.
    if (activate == mIsActive || !QLRoadManager::GetInstance() || !FindCar()) return;
    if (const Ref<AudioSource> audioSource = Get<AudioSource>()) audioSource->SetEnabled(false);
    if (activate) SwitchOn();
    else SwitchOff();
}

void VehicleAIControlHigh::SwitchOn() {
    point = PointAhead();
    currentIndex = 0;
    if (!point) return;
    // Until its first turn the car would otherwise make for the last waypoint of its previous life.
    pos = point->position;
    qlNext = nullptr;
    StartFromRest();
    if (const Ref<AiControlManager> scheduler = AiControlManager::GetInstance()) scheduler->LogVehicleAi(this);
    mIsActive = true;
    object().SetActive(true);
}

void VehicleAIControlHigh::SwitchOff() {
    LeaveCrossing();
    currentIndex = 0;
    point = lastPoint = nullptr;
    SetSimulated(false);
    if (const Ref<AiControlManager> scheduler = AiControlManager::GetInstance()) scheduler->LogOutVehicleAi(this);
    mIsActive = false;
    object().SetActive(false);
}

void VehicleAIControlHigh::AiControl() {
    CheckPhysics();
    CheckWaypoints();
}

void VehicleAIControlHigh::CheckPhysics() {
    const Ref<GameController> session = GameController::Instance();
    if (!Camera::Main() || !session || !session->currentVehicle) return;
    if (mSelectedVeh != session->currentVehicle) {
        mSelectedVeh = session->currentVehicle;
        busRig = mSelectedVeh->GetInChildren<Rigidbody>();
    }

    inPlayerRange_ =
        busRig && GroundDistance(transform().position(), busRig->transform().position()) < physicsActivationDistance;
    // A simulated body is not kinematic, so the two values differ when the car is already in the
    // right mode. When they match, the mode must change.
    if (inPlayerRange_ != _rigidbody->isKinematic()) return;
    SetSimulated(inPlayerRange_);
    _rigidbody->SetVelocity(transform().forward() * kSpeedOnEnteringPhysics * m_Car->m_Topspeed * Clamp01(speed));
}

void VehicleAIControlHigh::CheckWaypoints() {
    if (!point) return SwitchOffAndPool();
    const bool isGreen = point->lightColor == RoadLightColor::GREEN;
    if (!lastPoint) {
        pos = point->position;
        if (HasReachedWaypoint() && isGreen) TakeNextPoint();
        return;
    }

    const Ref<const NavigationRoute> route = lastPoint->RouteTo(point->position);
    if (!route) return SetActive(false);
    const std::vector<Vec3>& samples = route->bezier->points;
    // The stride can jump past the last sample, and then the route's end is the target. With 10
    // samples and a stride of 6 the index goes 0, 6, 12, and 12 means route->to.
    pos = HasIndex(samples, currentIndex) ? samples[currentIndex] : route->to;
    if (!HasReachedWaypoint()) return;

    qlNext = route;
    if (currentIndex + 1 < Count(samples)) {
        currentIndex += speed > 0.5f && !point->isCrossing ? kCruisingStride : kCarefulStride;
    } else if (isGreen || point->navigationType == LaneEnd::OUT) {
        TakeNextPoint();
        if (!point) SwitchOffAndPool();
    }
}

bool VehicleAIControlHigh::HasReachedWaypoint() const {
    constexpr float kPassingReach = 1.5f;
    // A waypoint already behind the car counts from half as far again, or the car would turn back
    // for it after a near miss.
    return Distance(transform().position(), pos) < checkpointMaxDistance * (HasAhead(pos) ? 1 : kPassingReach);
}

void VehicleAIControlHigh::TakeNextPoint() {
    QLRoadManager& roads = *QLRoadManager::GetInstance();
    lastPoint = point;
    point = point->isCrossing ? roads.GetNextCrossingPoint(*point, transform(), false)
                              : roads.GetNextStreetPoint(*point, false);
    currentIndex = 0;
}

void VehicleAIControlHigh::SteerPhysics() { DriveAt(steer, speed * m_Car->m_Topspeed); }

void VehicleAIControlHigh::SteerTransforms() {
    if (!mIsActive) return;
    const float topSpeed = m_Car->m_Topspeed, wanted = topSpeed * Clamp01(speed);
    // From rest to top speed takes 2 seconds, and from top speed to rest two thirds of one. The
    // speed is tracked in the player's range too, ready for the return to moving by hand.
    const float rate = topSpeed * (wanted > mCurrentSpeed ? kGainPerSecond : kLossPerSecond);
    mCurrentSpeed = MoveTowards(mCurrentSpeed, wanted, rate * Time::Delta());
    if (inPlayerRange_) return;

    Pose pose = transform().pose();
    const Vec3 targetPos = pos.WithY(yPosition), lookDir = (targetPos - pose.position).WithY(0);
    const float step = mCurrentSpeed * Time::Delta();
    if (Length(lookDir) > 0.01f) {
        const float turnRadius = Lerp(mMaxTurnRadius, mMinTurnRadius, std::abs(steer));
        // An arc of length step on a circle of turnRadius turns step / turnRadius radians: 0.2 m
        // at radius 4 gives 0.05, or about 2.9 degrees.
        pose.rotation = RotateTowards(pose.rotation, Quat::Look(lookDir), step / turnRadius * kRadToDeg);
    }
    pose.position = MoveTowards(pose.position, targetPos, step);
    transform().SetPose(pose);
    m_Car->RollWheels();
}

Vec3 VehicleAIControlHigh::Velocity() const {
    return _rigidbody->isKinematic() ? transform().forward() * mCurrentSpeed : _rigidbody->velocity();
}

bool VehicleAIControlHigh::HasAhead(Vec3 place) const {
    return Dot(place - transform().position(), transform().forward()) > 0;
}

} // namespace bw
