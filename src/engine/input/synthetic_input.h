#pragma once

#include "engine/core/vector.h"

#include <string_view>

/// Makes the SDL events that a device would, and feeds them to `Input`. For the driver and for tests.
namespace bw::SyntheticInput {

// In pixels from the top left, as a window reports them.
void FingerDown(int id, Vec2 pixel);
void FingerMove(int id, Vec2 pixel);
void FingerUp(int id, Vec2 pixel);

/// False for a name that is no key.
bool Key(std::string_view name, bool down);
/// False for a name that is no controller button or axis. A button is down from 0.5.
bool Pad(std::string_view name, float value);
void UnplugPad();
void Type(std::string_view text);
/// In g.
void Tilt(Vec3 acceleration);
void LoseFocus();

} // namespace bw::SyntheticInput
