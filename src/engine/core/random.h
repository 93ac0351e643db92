#pragma once

#include "engine/core/vector.h"

#include <cstdint>
#include <iterator>

namespace bw {

/// A small generator whose sequence depends on nothing but its seed.
class Random {
public:
    explicit Random(std::uint64_t seed = 0) : state_(seed) {}

    /// The application's generator, for the game's rules. Content and effects seed their own, so that what is built
    /// or drawn never changes what happens.
    static Random& Shared();

    std::uint64_t Next();
    /// In 0..1, without 1.
    float Value();
    float Range(float low, float high) { return LerpUnclamped(low, high, Value()); }
    /// From `low` up to but without `high`; `low` when that leaves nothing.
    int Int(int low, int high);
    bool Chance(float probability) { return Value() < probability; }
    Vec2 InsideUnitCircle();
    Vec3 InsideUnitSphere();

    /// One element of a range that is not empty.
    template <class Range>
    const auto& Pick(const Range& range) {
        return *std::next(std::begin(range), Int(0, int(std::size(range))));
    }

private:
    std::uint64_t state_;
};

} // namespace bw
