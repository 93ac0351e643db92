#pragma once

#include "game/roads/traffic/ai_driver.h"

namespace bw {

class AILights;

/// The older driver, made for highways: always simulated, it keeps to its lane, brakes for what is ahead, and pulls out
/// when the lane beside it is clear. The town does not use it.
class VehicleAIControl : public AiDriver {
public:
    Event<> OnBrakeStart, OnBrakeEnd;
    Event<> OnTurnLeftStart, OnTurnRightStart, OnTurnEnd;
    Event<> OnTurnCollisionStart, OnTurnCollisionEnd; ///< Around a time in which it would pull out, but cannot.

    Ref<AILights> lights;
    bool slowOnSpawn = false; ///< Goes at half speed as far as its first lane point.

    void SetActive(bool activate) override;
    bool IsActive() const { return isActive; }

private:
    void OnStart() override;

    Routine Move();
    Routine CheckFront();
    Routine ChangeLine(bool toTheLeft);
    Routine StopChangingLines();
    /// False when the road has ended.
    bool FollowRoad();
    void TryToPullOut();

    bool isActive = false;
    bool isBraking = false;
    bool isHemmedIn = false;
    bool canCheckAgain = true; ///< No lane change is under way.
};

} // namespace bw
