/*
 * Shapes a value in 0..1 with a power curve, settling the end values first so that the logarithm
 * never sees zero.
 */
#include "game/vehicles/driving/force_curve.h"

#include <cmath>

namespace bw::ForceCurve {

namespace {

/// The power that takes 0.5 to `b`: log(b) / log(0.5).
float ExponentFor(float b) { return std::log(b) * -1.4427f; }

} // namespace

float Bias(float x, float b) {
    if (x <= 0) return 0;
    if (x >= 1) return 1;
    if (b <= 0) return 0;
    if (b >= 1) return 1;
    if (b == 0.5f) return x;
    return std::pow(x, ExponentFor(b));
}

float BiasedLerp(float x, float b) {
    const float magnitude = std::abs(x);
    // Above 0.5 the curve is flipped: x 0.5 with b 0.75 gives 1 - 0.25 = 0.75.
    const float result = b <= 0.5f ? Bias(magnitude, b) : 1 - Bias(1 - magnitude, 1 - b);
    return x < 0 ? -result : result;
}

} // namespace bw::ForceCurve
