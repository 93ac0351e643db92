/*
 * Steps a 64-bit counter and scrambles it into bits, from which the floats, integers and points
 * are drawn. A seed repeats its results as long as the calls come in the same order.
 */
#include "engine/core/random.h"

#include "engine/core/per_app.h"

namespace bw {

Random& Random::Shared() { return PerApp<Random>(); }

// SplitMix64. The standard distributions are avoided because they differ from library to library.
std::uint64_t Random::Next() {
    std::uint64_t z = state_ += 0x9e3779b97f4a7c15;
    z = (z ^ z >> 30) * 0xbf58476d1ce4e5b9;
    z = (z ^ z >> 27) * 0x94d049bb133111eb;
    return z ^ z >> 31;
}

// Keeps the top 24 bits, which a float holds exactly, so the result cannot round up to 1.
float Random::Value() { return float(Next() >> 40) * 0x1p-24f; }

int Random::Int(int low, int high) {
    if (high <= low) return low;
    // Widened first, because `high - low` can overflow an int.
    return int(low + std::int64_t(Next() % std::uint64_t(std::int64_t(high) - low)));
}

Vec2 Random::InsideUnitCircle() {
    for (;;)
        if (const Vec2 point{Range(-1, 1), Range(-1, 1)}; LengthSquared(point) <= 1) return point;
}

Vec3 Random::InsideUnitSphere() {
    for (;;)
        if (const Vec3 point{Range(-1, 1), Range(-1, 1), Range(-1, 1)}; LengthSquared(point) <= 1) return point;
}

} // namespace bw
