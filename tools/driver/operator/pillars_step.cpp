#include "driver/operator/concrete_supply.h"
#include "driver/operator/clear_lot.h"
#include "driver/operator/mixer_hands.h"
#include "driver/operator/operator.h"
#include "driver/world.h"
#include "engine/physics/collider.h"
#include "game/construction/building/building.h"
#include "game/construction/sites/on_map_area.h"
#include "game/construction/tasks/mono_task.h"
#include "game/ground/concrete/pillars_ground.h"
#include "game/ground/pit/building_ground.h"
#include "game/machines/concrete/concrete_mixer.h"

#include <fmt/format.h>

namespace bw::driver {
namespace {

constexpr float kFull = 0.99f;      ///< Of a pillar's height, at which it counts as poured.
constexpr float kLeastLoad = 5;     ///< Litres in the drum worth a pour.
constexpr float kMargin = 1.2f;     ///< On the litres still to pour.
constexpr float kTolerance = 0.25f; ///< Metres to the side of a pillar's middle that the chute may pass.
constexpr float kSameLine = 0.5f;   ///< Metres from the pillars' middle within which a pillar counts as on it.
constexpr float kAhead = 1;         ///< Degrees to the left of straight ahead within which a bearing counts as that.
constexpr float kDrawAway = 4;      ///< Metres that the truck draws forward from a poured pillar.
constexpr int kMostPours = 40;

/// A pillar as the operator sees it: where its box stands in the site's plan, and how full it is.
struct Pillar {
    Vec2 place;
    float fill = 0;
};

std::vector<Pillar> PillarsOf(const PillarsGround& pillars, const Transform& site) {
    std::vector<Pillar> seen;
    for (const Ref<BoxCollider>& box : pillars.hitColliders) {
        const Vec3 centre = box->bounds().center, local = site.InverseTransformPoint(centre);
        seen.push_back({{local.x, local.z}, pillars.GetPointPerent(centre)});
    }
    return seen;
}

/// Litres of the pillars still empty, with a margin.
float LitresToFinish(const PillarsGround& pillars, const std::vector<Pillar>& seen) {
    float empty = 0;
    for (const Pillar& pillar : seen) empty += 1 - pillar.fill;
    const float side = 2 * pillars.spaceBetweenVerts;
    return empty * side * side * pillars.maxHeight * CementParentGround::literToMeterConverter * kMargin;
}

/// Which way the truck faces as it backs up to a pillar: diagonally out from the pillars' middle into the quarter that
/// the pillar stands in, one on a middle line taking the quarter on its +x or +z side. Its body then lies outside the
/// ring of pillars, clear of the hole inside it and of the other pillars.
Vec2 AwayFrom(Vec2 middle, Vec2 place) {
    const auto side = [](float offset) { return offset < -kSameLine ? -1.f : 1.f; };
    return Normalized(Vec2{side(place.x - middle.x), side(place.y - middle.y)});
}

/// Round the ring of pillars, from the front, the side of the gate, clockwise as seen from above: each way from one
/// pillar's stand to the next then runs outside the ring.
float RoundFromTheFront(Vec2 middle, Vec2 place) {
    const float angle = Atan2Deg(place.x - middle.x, place.y - middle.y);
    return angle < -kAhead ? angle + 360 : angle;
}

/// Fetches concrete at the plant whenever the drum runs dry, and pours each pillar that is still empty down the
/// chute, the truck backed up to it round the outside of the ring.
void PlayPillars(Operator& op, Building& building) {
    const Ref<PillarsGround> pillars = building.CurrentWork().As<PillarsGround>();
    if (!pillars) throw CommandError("the step pours no pillars");
    const auto done = StepOver(building);
    ConcreteMixer& mixer = TakeMixerFor(op, building);
    const OnMapArea& site = TrackedSite();
    // The machines of the earlier steps go home first, so that the mixer has room to come round the ring.
    DriveMachinesOffTheLot(op, site, &mixer);
    op.SwitchTo(mixer);
    MixerHands hands(op, mixer);
    const Transform& frame = site.transform();
    const std::vector<Pillar> all = PillarsOf(*pillars, frame);
    Vec2 middle;
    for (const Pillar& pillar : all) middle += pillar.place / float(all.size());
    for (int pour = 0; pour < kMostPours && !done(); ++pour) {
        std::vector<Pillar> seen = PillarsOf(*pillars, frame);
        std::ranges::sort(seen, {}, [&](const Pillar& pillar) { return RoundFromTheFront(middle, pillar.place); });
        const auto next = std::ranges::find_if(seen, [](const Pillar& pillar) { return pillar.fill < kFull; });
        if (next == seen.end()) break;
        if (mixer.cargo() < kLeastLoad) FetchConcrete(op, hands, LitresToFinish(*pillars, seen));
        op.Doing(fmt::format("backing the chute over the pillar at {:.1f}, {:.1f}", next->place.x, next->place.y));
        if (!hands.BackChuteOver(site, next->place, AwayFrom(middle, next->place), kTolerance))
            throw CommandError("the chute never came over the pillar");
        op.Doing("pouring a pillar");
        hands.Pour(done);
        hands.StraightenChute();
        hands.DrawAway(kDrawAway);
    }
    op.Doing("waiting for the pillars to be paid");
    if (!op.WaitUntil(done, 20)) throw CommandError("the pillars are still not poured");
}

} // namespace

StepPlayer PillarsPlayer() { return PlayPillars; }

} // namespace bw::driver
