/*
 * Drives a highway car with routines that share the driver's state. Move steers every frame
 * towards `pos`, which FollowRoad places on the lane of `point`. CheckFront looks ahead by ray at
 * intervals, sets `isBraking` and may start ChangeLine. That swaps `point` for one in the next
 * lane, and Move follows it from then on. SetActive starts and stops them all.
 */
#include "game/roads/legacy/vehicle_ai_control.h"

#include "game/roads/graph/nearest.h"
#include "game/roads/ql_road_manager.h"
#include "game/roads/traffic/ai_car_looks.h"
#include "game/roads/traffic/wheel_car_controller.h"

namespace bw {
namespace {

constexpr float kReach = 4;            ///< Metres within which a lane point is passed.
constexpr float kLookAhead = 14;       ///< Metres.
constexpr float kLookAside = 5;        ///< Metres.
constexpr float kCheckInterval = 0.2f; ///< Seconds.
constexpr float kLaneChangeSeconds = 3;
constexpr float kCreepingSpeed = 2; ///< Metres a second.

/// Sets a flag, and raises one of two events if that changes it.
void SetAndAnnounce(bool& flag, bool value, const Event<>& began, const Event<>& ended) {
    // std::exchange hands back the old value, so a flag that is set again at every check raises an
    // event only when it flips.
    if (std::exchange(flag, value) != value) (value ? began : ended).Raise();
}

} // namespace

void VehicleAIControl::OnStart() {
    startingPosition = transform().position();
    startingRotation = transform().rotation();
}

void VehicleAIControl::SetActive(bool activate) {
    // A repeated call does nothing, or a second Move would run beside the first.
    if (!FindCar() || activate == isActive) return;
    isActive = activate;
    // Switching off can cut a lane change short before it sets this again, so each activation does
    // it.
    canCheckAgain = activate;
    if (activate) {
        object().SetActive(true);
        StartFromRest();
        StartRoutine("Move", Move());
        return;
    }
    // The car may be placed elsewhere before its next start, and must then look for a lane point
    // afresh.
    point = lastPoint = nullptr;
    pos = {};
    StopAllRoutines();
    SetSimulated(false);
}

Routine VehicleAIControl::Move() {
    StartRoutine("CheckFront", CheckFront());
    while (FollowRoad()) {
        const float cruising = m_Car->m_Topspeed * (slowOnSpawn ? 0.5f : 1);
        // While pulling out it creeps on, or it would never get past what it braked for.
        DriveAt(SteerTowards(pos), !isBraking ? cruising : canCheckAgain ? 0 : kCreepingSpeed);
        co_await NextFrame();
    }
    SwitchOffAndPool();
    object().SetActive(false);
}

bool VehicleAIControl::FollowRoad() {
    const Vec3 here = transform().position();
    if (point && GroundDistance(here, point->position) < kReach) {
        // Remembering the passed point keeps the search below from choosing it again when the lane
        // offers no next one.
        lastPoint = point;
        point = QLRoadManager::GetInstance()->GetNextHighwayPoint(*point);
        slowOnSpawn = false;
    }
    if (!point) point = QLRoadManager::GetInstance()->GetNearestPoint(transform(), {lastPoint}, false, true);
    if (!point) return false;

    // A waypoint on the lane's own line, not far ahead, so that a change of lane is soon done.
    const Vec3 along = point->navigationType == LaneEnd::IN ? -point->direction : point->direction;
    // Lane directions point away from their node, hence the flip for arriving ends. An end 50 m
    // ahead puts `pos` 36 m before it, 14 m ahead of the car; one 10 m ahead is itself the target.
    pos = point->position - along * std::max(Dot(point->position - here, along) - kLookAhead, 0.0f);
    return true;
}

Routine VehicleAIControl::CheckFront() {
    for (;;) {
        SetAndAnnounce(isBraking, CastRay(frontRaycastPoint, 0, kLookAhead).has_value(), OnBrakeStart, OnBrakeEnd);
        if (isBraking) TryToPullOut();
        else SetAndAnnounce(isHemmedIn, false, OnTurnCollisionStart, OnTurnCollisionEnd);
        co_await Seconds(kCheckInterval);
    }
}

void VehicleAIControl::TryToPullOut() {
    // A lane change under way blocks another, even while the way ahead is still blocked.
    if (!canCheckAgain || !point || point->otherLines.empty()) return;
    // A negative share along the car's right-hand axis means that the other lane lies to the left.
    const bool toTheLeft = Dot(point->otherLines.front() - point->position, transform().right()) < 0;
    const bool blocked =
        CastRay(toTheLeft ? leftRaycastPoint : rightRaycastPoint, toTheLeft ? 90 : -90, kLookAside).has_value();
    SetAndAnnounce(isHemmedIn, blocked, OnTurnCollisionStart, OnTurnCollisionEnd);
    if (!blocked) StartRoutine("ChangeLine", ChangeLine(toTheLeft));
}

Routine VehicleAIControl::ChangeLine(bool toTheLeft) {
    canCheckAgain = false;
    // Only the target changes here; the car crosses over because Move steers towards the new
    // lane's line.
    point = QLRoadManager::GetInstance()->GetNearestPointDesperationMode(point->otherLines.front());
    if (lights) toTheLeft ? lights->HandleOnTurnLeftStart() : lights->HandleOnTurnRightStart();
    (toTheLeft ? OnTurnLeftStart : OnTurnRightStart).Raise();
    co_await StopChangingLines();
}

Routine VehicleAIControl::StopChangingLines() {
    co_await Seconds(kLaneChangeSeconds);
    canCheckAgain = true;
    OnTurnEnd.Raise();
}

} // namespace bw
