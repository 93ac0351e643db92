#pragma once

#include "engine/core/geometry.h"

namespace bw {
class Excavator;
class SemiTractor;
class Trailer;
class TrailerCheckBoxes;
class TrailerConector;
} // namespace bw

namespace bw::driver {

class Operator;

/// Works a semi-tractor and its lowbed as a player does on the keys of the default layout: backs under the kingpin to
/// couple, pulls the lowbed out of its bay, lowers and raises the ramps, drives an excavator up them into the well, and
/// uncouples.
class LowbedHands {
public:
    LowbedHands(Operator& op, SemiTractor& tractor, Trailer& lowbed);

    bool Coupled() const;
    /// Whether the lock holds a machine in the well.
    bool Locked() const;
    bool RampsDown() const;

    /// Drives the tractor round in front of the lowbed, onto its axis and facing the way it faces, and backs under its
    /// kingpin until it couples; then stops, in a forward gear. False if it backed past without coupling.
    bool Couple();
    /// Pulls the lowbed straight ahead, out of its bay, so that its ramps have room to come down behind it.
    void PullAhead(float metres);
    /// Lowers or raises the ramps by their control, and waits until they lie still.
    void SetRampsDown(bool down);
    /// From wherever it stands, round behind the lowered ramps, and up them into the well until the lock holds it.
    void DriveOn(Excavator& machine);
    /// Backs a released machine out of the well, over the rear deck and down the lowered ramps, until it stands on the
    /// ground clear of their foot.
    void DriveOff(Excavator& machine);
    /// By the uncoupling control.
    void Uncouple();

    /// In the world: the middle of the well's floor, the foot of the lowered ramps, and the kingpin.
    Vec3 WellMiddle() const;
    Vec3 RampFoot() const;
    Vec3 Kingpin() const;
    /// The tractor's fifth wheel, on which the kingpin rests while coupled.
    Vec3 FifthWheel() const;
    /// The lowbed's heading on the ground plane.
    Vec3 Axis() const;

private:
    TrailerConector& connector() const;
    TrailerCheckBoxes& lock() const;
    /// A point on the lowbed's long axis, so many metres ahead of the kingpin (behind it when negative).
    Vec3 OnAxis(float aheadOfKingpin) const;

    Operator& op_;
    SemiTractor& tractor_;
    Trailer& lowbed_;
};

} // namespace bw::driver
