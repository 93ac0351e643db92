/*
 * Evaluates a curve by finding the two keys around a time and blending their values, either
 * straight or as a cubic that uses the slope at each key.
 */
#include "engine/core/curve.h"

#include "engine/core/math.h"

#include <algorithm>

namespace bw {
namespace {

float Slope(Curve::Key a, Curve::Key b) { return DivideOrZero(b.value - a.value, b.time - a.time); }

} // namespace

float Curve::Evaluate(float time) const {
    if (keys_.empty()) return 0;
    // Finds the first key strictly later, so the two keys used below never share a time.
    const auto after = std::ranges::upper_bound(keys_, time, {}, &Key::time);
    if (after == keys_.begin()) return keys_.front().value;
    if (after == keys_.end()) return keys_.back().value;

    const std::size_t index = after - keys_.begin();
    const Key a = keys_[index - 1], b = keys_[index];
    const float t = InverseLerp(a.time, b.time, time);
    if (shape_ == Shape::Linear) return Lerp(a.value, b.value, t);

    // SmoothStep alone is level at both keys; this term adds their slopes and vanishes at t = 0
    // and t = 1. Slopes of 1 and 3 around a key average to 1.5.
    const float bulge = (b.time - a.time) * t * (1 - t) * (SlopeAt(index - 1) * (1 - t) - SlopeAt(index) * t);
    return SmoothStep(a.value, b.value, t) + bulge;
}

float Curve::SlopeAt(std::size_t index) const {
    if (index == 0 || index + 1 == keys_.size()) return 0;
    const float before = Slope(keys_[index - 1], keys_[index]), after = Slope(keys_[index], keys_[index + 1]);
    // The harmonic mean, and level at a peak: that is what keeps the curve between its keys.
    return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

} // namespace bw
