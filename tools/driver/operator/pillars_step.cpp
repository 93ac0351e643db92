#include "driver/operator/concrete_supply.h"
#include "driver/operator/hole.h"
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
constexpr float kClearOfHole = 2;   ///< Metres from the hole's edge at which a truck's line runs past it.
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

/// How the truck comes to a pillar so that neither its way there nor its line rolls it into the hole, which the
/// pillars stand round: down the left side into the site, up the right side back towards the gate, and across the
/// front and the back, in that order, each move from one line to the next clear of the hole.
struct Approach {
    Vec2 heading;
    int turn = 0;    ///< Of the sides, in the order in which it works them.
    float order = 0; ///< Along its side.
};

Approach ApproachTo(Vec2 place, Vec2 hole) {
    if (place.x < -hole.x - kClearOfHole) return {{0, -1}, 0, -place.y};
    if (place.x > hole.x + kClearOfHole) return {{0, 1}, 1, place.y};
    if (place.y > 0) return {{-1, 0}, 2, -place.x};
    return {{1, 0}, 3, place.x};
}

/// Fetches concrete at the plant whenever the drum runs dry, and pours each pillar that is still empty down the
/// chute, the truck lined up so that the chute stops over the pillar's formwork.
void PlayPillars(Operator& op, Building& building) {
    const Ref<PillarsGround> pillars = building.CurrentWork().As<PillarsGround>();
    if (!pillars) throw CommandError("the step pours no pillars");
    const auto done = StepOver(building);
    ConcreteMixer& mixer = TakeMixerFor(op, building);
    MixerHands hands(op, mixer);
    const OnMapArea& site = TrackedSite();
    const Transform& frame = site.transform();
    const Vec2 hole = building.ground ? HoleOf(*building.ground, building.ground->diggableVerts, frame).half : Vec2{};
    for (int pour = 0; pour < kMostPours && !done(); ++pour) {
        std::vector<Pillar> seen = PillarsOf(*pillars, frame);
        const auto before = [&](const Pillar& a, const Pillar& b) {
            const Approach first = ApproachTo(a.place, hole), second = ApproachTo(b.place, hole);
            return std::pair(first.turn, first.order) < std::pair(second.turn, second.order);
        };
        std::ranges::sort(seen, before);
        const auto next = std::ranges::find_if(seen, [](const Pillar& pillar) { return pillar.fill < kFull; });
        if (next == seen.end()) break;
        if (mixer.cargo() < kLeastLoad) FetchConcrete(op, hands, LitresToFinish(*pillars, seen));
        op.Doing(fmt::format("bringing the chute over the pillar at {:.1f}, {:.1f}", next->place.x, next->place.y));
        if (!hands.BringChuteOver(site, next->place, ApproachTo(next->place, hole).heading, kTolerance))
            throw CommandError("the chute never came over the pillar");
        op.Doing("pouring a pillar");
        hands.Pour(done);
    }
    op.Doing("waiting for the pillars to be paid");
    if (!op.WaitUntil(done, 20)) throw CommandError("the pillars are still not poured");
}

} // namespace

StepPlayer PillarsPlayer() { return PlayPillars; }

} // namespace bw::driver
