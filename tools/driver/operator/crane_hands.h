#pragma once

#include "driver/operator/carrier_way.h"
#include "engine/core/geometry.h"

#include <functional>
#include <vector>

namespace bw {
class Crane;
class DragableObject;
} // namespace bw

namespace bw::driver {

class Operator;

/// Works a crane as a player does on the keys of the default layout: its outriggers and mode, the slew, the boom, the
/// telescope, the rope and the release, one motion at a time and by what can be seen of the hook and its load.
class CraneHands {
public:
    CraneHands(Operator& op, Crane& machine);

    /// How it came in to the place where it stands, from where it began on the site: the way back out, leg by leg.
    std::vector<Leg> wayIn;

    /// Into work, with both groups of outriggers out; or back onto the road, legs in and hook stowed.
    void Work(bool working);

    /// Slews, luffs and telescopes until the rope's anchor stands over the point, in the plan, within `tolerance`
    /// metres; then lets the hook settle under it.
    void MoveOver(Vec3 point, float tolerance = 0.25f);
    /// The same, by what is seen of something else that hangs from the rope: a load's eye.
    void MoveUntilOver(const std::function<Vec3()>& seen, Vec3 point, float tolerance);
    /// Pays out the rope until the condition holds, or until the hook goes no lower. False when it does not hold.
    bool LowerUntil(const std::function<bool()>& done, float seconds = 30);
    /// Winds in until the load on the hook hangs `clear` metres over where it lay: quickly until its slings are taut,
    /// then by taps. Wound in at full speed, slack and all, the rope snaps taut, jerks the load up tilted among what is
    /// packed round it and throws that about.
    void LiftOff(const DragableObject& load, float clear);
    /// Winds in until the condition holds, or the rope is at its shortest.
    bool RaiseUntil(const std::function<bool()>& done, float seconds = 30);
    /// Winds the rope until the hook's eye is at that height, or as near as the rope allows.
    void HookTo(float height);
    /// Lowers the hook onto the load below it until it holds it. False when it reached the ground empty.
    bool Take(const DragableObject& load);
    /// Lets go of whatever hangs on the hook.
    void Release();
    /// Waits until the hook and its load hang still, for at most so many seconds.
    void Settle(float seconds = 12);

    /// The plan distance from the slewing axis at which the rope can hang, least and most.
    float LeastReach() const;
    float MostReach() const;
    Vec3 SlewingAxis() const;
    /// The height of the boom's head with the telescope all out, when the rope hangs so far from the slewing axis.
    float HeadHeightAt(float reach) const;
    Vec3 Hook() const;
    /// The rope's upper end, at the boom's head.
    Vec3 Anchor() const;
    float Reach() const;
    /// How far the telescope is out, from 0 to 1.
    float TelescopeShare() const;
    void TelescopeTo(float share);
    bool Loaded() const;
    const DragableObject* HeldLoad() const;

private:
    struct Motion {
        const char* less;
        const char* more;
    };
    static constexpr Motion kSlew{"A", "D"};          ///< "ChasisRotation": the slew grows on +1.
    static constexpr Motion kLuff{"S", "W"};          ///< "ArmXRotation": up on +1.
    static constexpr Motion kTelescope{"Left", "Right"}; ///< "ArmExtention": out on +1.
    static constexpr Motion kRope{"Down", "Up"};      ///< "CraneHookMovement": shorter on +1.
    static constexpr Motion kTrolley{"S", "W"};       ///< A tower crane's "ArmExtention": out on +1.

    bool HoldUntil(Motion motion, float direction, const std::function<bool()>& done, float seconds = 10);
    void SetLegs(int group, bool out);
    /// Luffs with a load: `direction` +1 reaches out, which lowers the boom.
    void LuffKeepingHeight(float direction, const std::function<bool()>& done);
    void SlewTowards(Vec3 point);
    /// Whether the boom, taken home by stowing as it stands, would come down on or slew into something round it.
    bool StowingMeetsSomething() const;
    /// Slews the boom round to its rest over the cab before it is stowed, where stowing would take it into something.
    void SwingOverTheCab();
    void ReachTo(float metres, float tolerance);
    /// The plan bearing of the anchor round the slewing axis, in degrees.
    float Bearing(Vec3 point) const;

    Operator& op_;
    Crane& machine_;
    float slewSign_ = 0; ///< Degrees of bearing for each degree of slew, learnt on the first slew.
};

} // namespace bw::driver
