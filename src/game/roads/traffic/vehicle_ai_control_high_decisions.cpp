// How fast a driver dares to go: obstacles, right of way, the player and the lights.
#include "engine/physics/rigidbody.h"
#include "game/roads/ql_road_manager.h"
#include "game/roads/traffic/vehicle_ai_control_high.h"
#include "game/roads/traffic/wheel_car_controller.h"

namespace bw {
namespace {

constexpr float kShortestRay = 5;                         ///< Metres.
constexpr float kSideRayAngle = 30, kCornerRayAngle = 50; ///< Degrees off the front ray.
constexpr float kCornerRayShare = 0.3f;                   ///< Of the other rays' length.
constexpr float kSteeringDeadZone = 0.02f;
constexpr float kWarySpeed = 0.5f, kCrossingSpeed = 0.75f; ///< Shares of the top speed.
constexpr float kLightsDistance = 10;                      ///< Metres before the lane's end at which a light holds.

// What a driver's `targetSteer` says of where it is going.
constexpr float kTurningLeft = -0.5f, kTurningRight = 0.1f;
constexpr float kClearingToTheRight = 0.2f, kTurningAwayRight = 0.5f;

} // namespace

// The rays are asked first, then the crossing, the player and the lights. Once speed is 0 the
// later tests are skipped, so a car whose rays are blocked does not sign in to a crossing.
void VehicleAIControlHigh::AdjustSteeringValues() {
    if (!point) point = PointAhead();
    if (!point) return;
    collisionDetectionDistance = transform().localScale().x * Lerp(kShortestRay, m_Car->m_Topspeed, mCurrentSpeed);
    steer = SteerTowards(pos);

    speed = LookAhead();
    if (speed > 0) {
        UpdateCrossing();
        if (mCurrentCrossing && mCurrentCrossing->centralNode) ApproachCrossing();
    }
    if (speed > 0 && (WouldMeetPlayer() || IsHeldByLights())) speed = 0;
    if (point->isCrossing) speed *= kCrossingSpeed;
}

float VehicleAIControlHigh::LookAhead() const {
    // Positive angles point left: steer -1 gives 30 degrees, 0 gives 0 and 1 gives -30, so the
    // rays lean into the turn.
    const float angle = Lerp(kSideRayAngle, -kSideRayAngle, (steer + 1) / 2);
    if (CastRay(frontRaycastPoint, angle, collisionDetectionDistance)) return 0;
    const float left = LookAside(angle, 1, leftRaycastPoint);
    return left > 0 ? std::min(left, LookAside(angle, -1, rightRaycastPoint)) : 0;
}

/// `side` is 1 for the left and -1 for the right.
float VehicleAIControlHigh::LookAside(float angle, float side, Vec3 cornerOrigin) const {
    const float length = collisionDetectionDistance;
    // With 10 m rays, a hit at 4 m gives 0 and a hit at 7 m gives 0.5.
    if (const auto distance = CastRay(frontRaycastPoint, angle + side * kSideRayAngle, length))
        return *distance < length / 2 ? 0 : kWarySpeed;
    // The short corner ray matters only on the inside of a turn. On the left, side 1 with steer
    // -0.3 gives 0.3, which is over the dead zone.
    const bool steersThatWay = -side * steer > kSteeringDeadZone;
    return steersThatWay && CastRay(cornerOrigin, angle + side * kCornerRayAngle, length * kCornerRayShare) ? 0 : 1;
}

void VehicleAIControlHigh::UpdateCrossing() {
    if (mCurrentCrossing && mCurrentCrossing->Contains(transform().position())) return;
    // The old crossing must drop the car before the reference is replaced, or other drivers there
    // would go on giving way to it.
    LeaveCrossing();
    mCurrentCrossing = QLRoadManager::GetInstance()->LogVehicleToCrossing(*this);
}

void VehicleAIControlHigh::LeaveCrossing() {
    if (mCurrentCrossing) mCurrentCrossing->RemoveVehicle(this);
    mCurrentCrossing = nullptr;
}

void VehicleAIControlHigh::ApproachCrossing() {
    constexpr float kCenterShare = 0.33f;
    speed = Lerp(1, kWarySpeed, std::abs(targetSteer));
    if (!qlNext) return;

    const Vec3 center = mCurrentCrossing->centralNode->position();
    mCrossingCenterRadius = kCenterShare * mCurrentCrossing->Size();
    targetSteer = SteerTowards(qlNext->to);
    distFromCenter = Distance(transform().position(), center);
    // A car already in the middle, or past it, doesn't give way, so that it clears the crossing.
    // For a Size of 20 the radius is 6.6 and the middle reaches 3.3 m.
    if (distFromCenter > mCrossingCenterRadius / 2 && HasAhead(center) && MustGiveWay(center)) speed = 0;
}

bool VehicleAIControlHigh::MustGiveWay(Vec3 center) const {
    if (busRig && targetSteer < 0) {
        const Vec3 player = busRig->transform().position();
        if (Distance(player, center) < mCrossingCenterRadius / 2 && HasAhead(player)) return true;
    }
    return targetSteer < kTurningRight &&
           std::ranges::any_of(mCurrentCrossing->Vehicles(), [&](Ref<VehicleAIControlHigh> other) {
               return other && other != this && MustWaitFor(*other, center);
           });
}

bool VehicleAIControlHigh::MustWaitFor(const VehicleAIControlHigh& other, Vec3 center) const {
    if (other.distFromCenter < mCrossingCenterRadius / 2 && other.targetSteer < kClearingToTheRight) return true;

    const Vec3 here = transform().position(), there = other.transform().position();
    // A car that has decided to stop has speed 0 and isn't coming, so two drivers facing each
    // other don't both wait for good.
    const bool isComing = other.speed > 0 && HasAhead(there) && other.HasAhead(here) && other.HasAhead(center);
    if (!isComing) return false;

    constexpr float kFromTheRight = 2; // Metres.
    const float toTheRight = Dot(there - here, transform().right());
    // Unless turning left, the driver gives way to a car more than 2 m to the right. Of two
    // left-turners, this one waits unless the other is at least mCrossingCenterRadius to the left;
    // against other traffic, a left turn waits for cars that aren't turning well to the right.
    if (targetSteer >= kTurningLeft) return toTheRight > kFromTheRight;
    return other.targetSteer < kTurningLeft ? toTheRight > -mCrossingCenterRadius
                                            : other.targetSteer < kTurningAwayRight;
}

// Solves own * ownTime = toPlayer + players * playersTime for the two times. With own (0, 0, 5),
// toPlayer (4, 0, 5) and players (-4, 0, 0) both come out as 1 second, so the car stops.
bool VehicleAIControlHigh::WouldMeetPlayer() const {
    constexpr float kForesight = 2, kCloseShave = 1; // Seconds.
    if (!busRig) return false;
    const Vec3 toPlayer = busRig->transform().position() - transform().position();
    const Vec3 own = Velocity(), players = busRig->velocity(), normal = Cross(own, players);
    // A normal near zero means parallel paths or a standing player; there is no single crossing
    // point, and the divisions below would have nothing to divide by.
    if (Length(toPlayer) >= 2 * physicsActivationDistance || Length(own) <= 0.01f || Length(normal) <= 0.01f)
        return false;

    // When each would be where their paths cross.
    const float ownTime = Dot(Cross(toPlayer, players), normal) / LengthSquared(normal);
    const float playersTime = Dot(own * ownTime - toPlayer, players) / LengthSquared(players);
    return ownTime > 0 && ownTime < kForesight && std::abs(playersTime - ownTime) < kCloseShave;
}

bool VehicleAIControlHigh::IsHeldByLights() const {
    return point->lightColor != RoadLightColor::GREEN && point->navigationType == LaneEnd::IN &&
           Distance(transform().position(), point->position) < kLightsDistance;
}

} // namespace bw
