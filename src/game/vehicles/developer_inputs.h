#pragma once

#include "engine/scene/component.h"

namespace bw {

/// A developer's stand-in for the HUD: W, S, A and D raise the named float events "ForwardInput",
/// "ForwardLeftInput", "ForwardRightInput" and "SteerInput". Nothing in the game listens to them.
class TestKeyboardInput : public Component {
private:
    void OnFrame() override;
    void RaiseForward(float value) const;
    void RaiseSteer(float steer, float left, float right) const;

    bool forwardHeld = false, backHeld = false, leftHeld = false, rightHeld = false;
};

/// A developer's check of the mapped controls: it picks the dumper's set and moves its object by the axes
/// "Steer" (along x) and "Accelerate" (along y).
class ControllsTest : public Component {
public:
    float speed = 10; ///< Metres a second at full deflection.

private:
    void OnStart() override;
    void OnFrame() override;
};

} // namespace bw
