/*
 * Implements saturating conversion, tolerant comparison, damped following and noise for floats.
 */
#include "engine/core/math.h"

#include <glm/gtc/noise.hpp>

#include <algorithm>

namespace bw {

int TruncateToInt(float value) {
    // 2147483648 is exact as a float, whereas the largest `int` is not.
    constexpr float kLimit = 2147483648.0f;
    if (std::isnan(value)) return 0;
    if (value >= kLimit) return std::numeric_limits<int>::max();
    return value <= -kLimit ? std::numeric_limits<int>::min() : int(value);
}

// The tolerance is relative: about 0.001 at 1000, and next to nothing when comparing with 0.
bool Approximately(float a, float b) { return std::abs(a - b) <= 1e-6f * std::max(std::abs(a), std::abs(b)); }

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime, float maxSpeed) {
    smoothTime = std::max(smoothTime, 1e-4f);
    const float omega = 2 / smoothTime;
    const float offset = Clamp(current - target, -maxSpeed * smoothTime, maxSpeed * smoothTime);
    const float drift = (velocity + omega * offset) * deltaTime;
    const float decay = std::exp(-omega * deltaTime);

    velocity = (velocity - omega * drift) * decay;
    const float next = current - offset + (offset + drift) * decay;
    // From 0 towards 10, a `next` of 10.5 has passed the target, so the motion ends at exactly 10.
    const bool overshoots = (target > current) == (next > target);
    if (!overshoots) return next;
    velocity = 0;
    return target;
}

float PerlinNoise(float x, float y) { return glm::perlin(glm::vec2(x, y)) * 0.5f + 0.5f; }

} // namespace bw
