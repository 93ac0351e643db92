#pragma once

#include "engine/core/geometry.h"

#include <functional>

namespace bw {
class ConcreteMixer;
} // namespace bw

namespace bw::driver {

class Operator;

/// Works a concrete mixer as a player does on the keys of the default layout: the pour key, the plant's fill switch
/// and the gear lever.
class MixerHands {
public:
    MixerHands(Operator& op, ConcreteMixer& machine) : op_(op), machine_(machine) {}

    ConcreteMixer& machine() const { return machine_; }
    /// Where the concrete leaves the chute, on the ground plane.
    Vec3 PourPoint() const;
    /// Metres in the plan from the truck's middle back to the pour point.
    float PourPointBehind() const;
    /// Litres that the drum holds at most.
    float DrumSize() const;

    /// Starts a pour by the pour key and waits until it has run out by itself, or stops it once `enough` holds.
    /// Answers the litres that left the drum.
    float Pour(const std::function<bool()>& enough);
    /// Holds the plant's fill switch on, while it shows, until the drum stops taking concrete.
    void FillInBay();

private:
    Operator& op_;
    ConcreteMixer& machine_;
};

} // namespace bw::driver
