#pragma once

#include "engine/core/vector.h"

#include <iterator>

namespace bw {

/// The first element with the least finite score; null when there is none. Score an element infinite to pass it over.
template <class Range, class Score>
auto Least(Range& range, Score score) -> decltype(&*std::begin(range)) {
    decltype(&*std::begin(range)) best = nullptr;
    float bestScore = kInfinity;
    for (auto& element : range) {
        const float value = score(element);
        if (!(value < bestScore)) continue;
        best = &element;
        bestScore = value;
    }
    return best;
}

inline float GroundDistance(Vec3 a, Vec3 b) { return Length((a - b).WithY(0)); }
inline float GroundAngle(Vec3 a, Vec3 b) { return Angle(a.WithY(0), b.WithY(0)); }

inline float DistanceToSegment(Vec3 point, Vec3 from, Vec3 to) {
    return Distance(point, Lerp(from, to, DivideOrZero(Dot(point - from, to - from), LengthSquared(to - from))));
}

} // namespace bw
