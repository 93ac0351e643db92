#pragma once

#include "engine/core/geometry.h"
#include "engine/scene/transform.h"

#include <functional>

namespace bw {
class Excavator;
} // namespace bw

namespace bw::driver {

class Operator;

/// How many times larger than the compact excavator the machine is, by the length of its boom: the operator's stands
/// and reaches grow with it.
float SizeOf(const Excavator& machine);

/// Works an excavator's arm in work mode as a player does on the keys of the default layout: one motion at a time,
/// by what can be seen of the machine.
class ExcavatorHands {
public:
    ExcavatorHands(Operator& op, Excavator& machine, float groundHeight);

    /// Once it holds, the arm makes no more motions: the step is over, and the screen fades to the next one.
    std::function<bool()> stepOver;

    /// Into work mode, or back into drive mode.
    void Work(bool working);
    /// Swings the body to an angle from straight ahead, in degrees to the right.
    void SwingTo(float degrees);
    /// Reaches the arm out or in, until the teeth lie so far ahead of the slewing ring, in metres.
    void ReachTo(float metres);
    /// Tips the teeth down, lowers them to a depth below the surface, curls the bucket full and lifts it clear.
    void DigOneLoad(float depth);
    /// Swings to an angle, tips the bucket out, and swings back.
    void DumpOneLoad(float heapAngle);
    /// Raises the boom until the teeth stand so high over the surface, in metres: over a truck's side.
    void LiftTo(float metres);
    /// Raises or lowers the boom until the teeth stand so high over the surface, in metres.
    void HoverAt(float metres);
    /// Lifts a load as high as the machine reaches, over a truck's side: the boom all the way up, then the arm out for as
    /// long as that still raises the teeth, the bucket kept level all the while so that the load stays in it.
    void LiftHighest();
    /// Lifts the arm high and swings straight ahead, clear of the hole.
    void Stow();
    /// From drive mode, stows the arm and comes back to drive mode, as a player does before turning where other
    /// machines stand close: left reaching out ahead, the arm sweeps over them as the machine turns.
    void FoldForDriving();
    /// From now on the tool's point is what it reaches with and lowers: a breaker's chisel in place of the teeth.
    void WorkWith(Ref<Transform> point) { point_ = point; }
    /// Lowers the boom until the condition holds, or the point is so far below the surface. False if it never held.
    bool LowerUntil(const std::function<bool()>& done, float deepest);
    /// Tilts the tool until its point's down axis points straight down, within a few degrees.
    void Plumb();

    /// Metres from the slewing ring to the teeth, or the tool's point, in the plan.
    float Reach() const;
    /// Of the teeth above the untouched surface, in metres.
    float TeethHeight() const;

    /// The reach at which the teeth stood once the last load's dig had taken them down: lowering the boom swings
    /// them in towards the machine.
    float bitAt = 0;

private:
    /// The keys that take one of the machine's controls towards -1 and +1.
    struct Motion {
        const char* less;
        const char* more;
    };
    static constexpr Motion kSlew{"A", "D"};        ///< "Rotation": to the right on +1.
    static constexpr Motion kBoom{"W", "S"};        ///< "BigArm": up on -1.
    static constexpr Motion kArm{"Down", "Up"};     ///< "SmallArm": out on +1.
    static constexpr Motion kBucket{"Left", "Right"}; ///< "Bucket": curls on -1, tips out on +1.

    /// Holds a motion one way for as long as it raises the teeth, turning the bucket meanwhile towards level.
    void RaiseLevel(Motion motion, float direction);
    /// Holds a motion one way until the condition holds, for at most so many seconds. False when the time ran out.
    bool HoldUntil(Motion motion, float direction, const std::function<bool()>& done, float seconds = 8);

    Vec3 Point() const;

    Operator& op_;
    Excavator& machine_;
    float ground_;
    Ref<Transform> point_;
};

} // namespace bw::driver
