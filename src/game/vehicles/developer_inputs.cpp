/*
 * Polls the keyboard and the mapped axes each frame for two developer checks. One repeats its
 * events while a key is held and sends zeros on release; the other moves its own object.
 */
#include "game/vehicles/developer_inputs.h"

#include "engine/input/input.h"
#include "engine/input/input_map.h"
#include "game/session/events/named_events.h"
#include "game/vehicles/input/ql_input_manager.h"

namespace bw {

namespace {

/// Whether the key is held now, and `released` when it was let go since the last frame.
bool Held(std::string_view key, bool& wasHeld, bool& released) {
    const bool now = Input::KeyHeld(key);
    // Two keys share one flag, so a release seen for the first must survive the check of the
    // second.
    released = released || (wasHeld && !now);
    wasHeld = now;
    return now;
}

} // namespace

void TestKeyboardInput::RaiseForward(float value) const {
    Named::ForwardInput.Run(value);
    Named::ForwardLeftInput.Run(value);
    Named::ForwardRightInput.Run(value);
}

void TestKeyboardInput::RaiseSteer(float steer, float left, float right) const {
    Named::SteerInput.Run(steer);
    Named::ForwardLeftInput.Run(left);
    Named::ForwardRightInput.Run(right);
}

void TestKeyboardInput::OnFrame() {
    bool driveReleased = false, steerReleased = false;
    if (Held("W", forwardHeld, driveReleased)) RaiseForward(1);
    if (Held("S", backHeld, driveReleased)) RaiseForward(-1);
    if (driveReleased) RaiseForward(0);
    // Steering comes after driving and raises the same left and right events: with W and A held,
    // "ForwardRightInput" gets 1 and then 0.
    if (Held("A", leftHeld, steerReleased)) RaiseSteer(-1, 1, 0);
    if (Held("D", rightHeld, steerReleased)) RaiseSteer(1, 0, 1);
    if (steerReleased) RaiseSteer(0, 0, 0);
}

void ControllsTest::OnStart() {
    if (const Ref<QLInputManager> manager = QLInputManager::GetInstance()) manager->SetCategory("VehicleDumper");
}

void ControllsTest::OnFrame() {
    // Scaling by the frame time keeps the speed steady: 10 m/s over 0.02 s moves 0.2 m at full
    // deflection.
    const float step = speed * Time::Delta();
    transform().Translate({step * InputMap::Axis("Steer"), step * InputMap::Axis("Accelerate"), 0});
}

} // namespace bw
