#pragma once

#include "engine/core/geometry.h"

#include <functional>

namespace bw {
class Building;
class ConcreteMixer;
class OnMapArea;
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
    /// Where the pour point is from the truck's middle, in metres to the right and ahead.
    Vec2 PourPointInPlan() const;
    /// Litres that the drum holds at most.
    float DrumSize() const;

    /// Starts a pour by the pour key and waits until it has run out by itself, or stops it once `enough` holds.
    /// Answers the litres that left the drum.
    float Pour(const std::function<bool()>& enough);
    /// Brings the chute over a place of the site's plan (x, z), the truck driving along the site's plan direction
    /// `heading` with the place behind its cab: onto the site first if it is elsewhere, back along its line when the
    /// place lies behind the chute or off the line, and forward until the chute has reached it. While the chute passes
    /// further than `tolerance` metres to the side, it backs up and comes again, keeping as much further to the other
    /// side as it missed by.
    /// Its way there is straight: the caller chooses places and lines that keep it clear of holes. False if it never
    /// came close enough. It stops wherever it is once `over` holds: a pour goes on spreading after the chute has
    /// stopped, and the step that it pays may end while the truck is on its way to the next place.
    bool BringChuteOver(
        const OnMapArea& site, Vec2 spot, Vec2 heading, float tolerance,
        const std::function<bool()>& over = [] { return false; });
    /// Backs the chute over a place of the site's plan, as a driver backs a truck up to a form: the truck draws up a
    /// run-up beyond where it will stand, comes round there to face `out`, away from the place, and backs along the line
    /// through the place until the chute has reached it, swinging the chute the last bit. While the chute stops further
    /// than `tolerance` metres from the place, it draws forward again and backs along a line a little to the other
    /// side: each line starts from the place's own, beside it by at most a few times `tolerance`, however askew the
    /// truck came in. Its way to the run-up is straight: the caller chooses places that keep it clear of holes. False
    /// if it never came close enough.
    bool BackChuteOver(const OnMapArea& site, Vec2 spot, Vec2 out, float tolerance);
    /// Drives straight ahead so many metres, as a truck draws away from the form that it poured.
    void DrawAway(float metres);
    /// Whether the chute's swing can bring the pour point within `tolerance` metres of a place of the site's plan, the
    /// truck standing where it is.
    bool CanSwingOver(const OnMapArea& site, Vec2 spot, float tolerance) const;
    /// Swings the chute in work mode, by its keys, until the pour point is as near a place of the site's plan as the
    /// swing brings it. Answers how far from the place it is then, in metres.
    float SwingChuteTowards(const OnMapArea& site, Vec2 spot);
    /// Swings the chute back to straight behind and leaves work mode, as the truck must before it drives on.
    void StraightenChute();
    /// Holds the plant's fill switch on, while it shows, until the drum stops taking concrete.
    void FillInBay();

private:
    void WorkMode(bool working);
    /// Brakes until the truck stands, and puts it into a forward gear.
    void Stop();
    /// Holds the swing key that turns the chute towards `sign`, until `enough` holds or the chute is at its stop.
    void Swing(float sign, const std::function<bool()>& enough);

    Operator& op_;
    ConcreteMixer& machine_;
};

/// The company's concrete mixer of the least level that the building's step asks for, driven: the one to pour it.
ConcreteMixer& TakeMixerFor(Operator& op, Building& building);

} // namespace bw::driver
