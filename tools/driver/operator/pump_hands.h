#pragma once

#include "engine/core/geometry.h"

#include <functional>
#include <optional>

namespace bw {
class CementPomp;
class ConcreteMixer;
class Transform;
} // namespace bw

namespace bw::driver {

class Operator;

/// Works a concrete pump as a player does on the keys of the default layout: the mode key sets the outriggers and
/// raises boom 1, W and S raise and lower boom 2, the arrows work the middle booms and the tip, A and D turn the
/// tower, and the pour key starts and stops the mixer that feeds the hopper.
///
/// A player learns how the boom unfolds: each later section turns about its hinge from folded back along the one
/// before to straight on, as its control takes it from 0 to 1. So it plans where the end of the boom will be from what
/// it sees of the sections, and then holds the keys until the booms stand so.
class PumpHands {
public:
    /// How far each control has taken its sections, in 0..1.
    struct Booms {
        float boom2 = 0, middle = 0, tip = 0;
    };

    PumpHands(Operator& op, CementPomp& machine) : op_(op), machine_(machine) {}

    CementPomp& machine() const { return machine_; }
    /// Where the concrete leaves the hose.
    Vec3 PourPoint() const;
    /// Where the tip of boom 5 would be with the booms so, the tower at its angle now.
    Vec3 TipAt(Booms booms) const;

    /// Into work mode, waiting until the outriggers stand and boom 1 is up; or out of it, waiting until everything has
    /// folded for the road.
    void Work(bool working);
    /// Unfolds the booms and turns the tower until the hose hangs over the point, its end at least `clearance` metres
    /// over it and low enough for `highest`, a height in the world. False when the boom cannot reach it so.
    bool HoseOver(Vec3 point, float clearance, float highest);
    /// Starts the mixer's pour through the hose by the pour key, unless it runs.
    void StartPour(const ConcreteMixer& mixer);
    void StopPour(const ConcreteMixer& mixer);

private:
    /// The booms that bring the tip so far from the tower's axis, between the heights, nearest those that stand now.
    std::optional<Booms> BoomsToReach(float reach, float lowest, float highest) const;
    Booms Now() const;
    /// Holds the booms' and the tower's keys, all at once, until each stands where it should.
    void MoveTo(Booms booms, float towerAngle);
    /// The tower's angle that brings the hose over the point, the booms standing so.
    float TowerAngleFor(Vec3 point, Booms booms) const;
    void WaitForTheHoseToSettle();

    Operator& op_;
    CementPomp& machine_;
};

} // namespace bw::driver
