/*
 * Bends the size of a deflection with a power curve, then puts its sign back.
 */
#include "game/vehicles/input/steering_sensitivity.h"

#include "engine/core/math.h"
#include "game/session/game_settings.h"

#include <cmath>

namespace bw {
namespace {

constexpr float kLeastSensitivity = 0.25f;
constexpr float kMostSensitivity = 2;

} // namespace

float SensitiveDeflection(float deflection) {
    const float sensitivity = Clamp(GameSettings::Instance().GetSensitvityValue(), kLeastSensitivity, kMostSensitivity);
    // Sensitivity 2 turns 0.25 into 0.5; sensitivity 0.25 turns 0.5 into 0.0625.
    const float size = std::pow(Clamp01(std::abs(deflection)), 1 / sensitivity);
    return deflection < 0 ? -size : size;
}

} // namespace bw
