#pragma once

#include "game/roads/traffic/ai_driver.h"

namespace bw {

class QlAiSpawnZone;
class QLRoadCrossing;
class Vehicle;
struct NavigationRoute;

/// Drives a traffic car along the lanes. Far from the player the car is moved by hand; near, by its wheels.
class VehicleAIControlHigh : public AiDriver {
public:
    float physicsActivationDistance = 10; ///< Metres from the player's vehicle.
    float yPosition = 0;                  ///< The height of the lanes.
    float mMinTurnRadius = 3, mMaxTurnRadius = 8;
    Ref<QlAiSpawnZone> placedBy; ///< The zone that last put the car on the road.

    /// Switching on fails silently when no open lane lies ahead. The car's object follows.
    void SetActive(bool activate) override;
    bool IsActive() const { return mIsActive; }
    bool inPlayerRange() const { return inPlayerRange_; }

    // One turn of thought, which the scheduler gives.

    void AiControl();
    /// Decides how to steer, and how fast to go.
    void AdjustSteeringValues();
    void SteerPhysics();

private:
    void OnStart() override;
    void OnDisable() override { SetActive(false); }
    void OnPhysicsStep() override { SteerTransforms(); }

    void SwitchOn();
    void SwitchOff();
    void CheckPhysics();
    void CheckWaypoints();
    bool HasReachedWaypoint() const;
    void TakeNextPoint();
    void SteerTransforms();
    Vec3 Velocity() const;

    /// The share of top speed that the rays allow.
    float LookAhead() const;
    float LookAside(float angle, float side, Vec3 cornerOrigin) const;
    void UpdateCrossing();
    void LeaveCrossing();
    void ApproachCrossing();
    bool MustGiveWay(Vec3 center) const;
    bool MustWaitFor(const VehicleAIControlHigh& other, Vec3 center) const;
    bool WouldMeetPlayer() const;
    bool IsHeldByLights() const;
    bool HasAhead(Vec3 place) const;

    bool mIsActive = false;
    int currentIndex = 0; ///< Of the sample that is the waypoint.
    Ref<const NavigationRoute> qlNext;
    float steer = 0;         ///< -1 is left.
    float speed = 0;         ///< The wanted share of top speed.
    float mCurrentSpeed = 0; ///< Metres a second, while moved by hand.
    float collisionDetectionDistance = 5;

    Ref<QLRoadCrossing> mCurrentCrossing;
    float mCrossingCenterRadius = 0;
    float targetSteer = 0; ///< The steering that would point at the end of the route.
    float distFromCenter = 0;

    bool inPlayerRange_ = false;
    Ref<Vehicle> mSelectedVeh;
    Ref<Rigidbody> busRig; ///< Its body.
};

} // namespace bw
