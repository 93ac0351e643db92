#include "driver/operator/concrete_supply.h"
#include "driver/operator/driving.h"
#include "driver/operator/mixer_hands.h"
#include "driver/operator/operator.h"
#include "driver/operator/slab_bed.h"
#include "driver/world.h"
#include "game/construction/building/building.h"
#include "game/construction/sites/on_map_area.h"
#include "game/construction/tasks/mono_task.h"
#include "game/ground/concrete/concrete_ground.h"
#include "game/machines/concrete/concrete_mixer.h"

#include <fmt/format.h>

namespace bw::driver {
namespace {

constexpr float kSpotSpacing = 3.5f; ///< Metres between the places where it pours: a pour spreads wider than that.
constexpr float kPourBelow = 0.5f;   ///< Of a full slab, under the chute, below which a place is worth a pour.
constexpr float kLeastLoad = 10;     ///< Litres in the drum worth a pour.
constexpr float kMargin = 1.25f;     ///< On the litres still to pour, for the pours that overlap.
constexpr int kMostPours = 40;
constexpr float kNear = 1; ///< Metres from a place at which the chute pours it: a pour spreads.

/// Litres that the step still needs, as the slab's grey shows it, with a margin for overlapping pours.
float LitresToFinish(const ConcreteGround& slab, const MonoTask& step) {
    return std::max(0.f, step.minRequiredPercent - slab.percentage) * float(slab.requeredConcreteAmount) * kMargin;
}

float FillAt(const ConcreteGround& slab, const Transform& site, Vec2 spot) {
    return slab.GetPointPerent(site.TransformPoint({spot.x, 0, spot.y}));
}

/// Still grey, and not where a pour took nothing.
bool Worth(const ConcreteGround& slab, const Transform& site, Vec2 spot, const std::vector<Vec2>& spent) {
    constexpr float kSpentRadius = 1; // Metres.
    return FillAt(slab, site, spot) < kPourBelow &&
           std::ranges::none_of(spent, [&](Vec2 old) { return Length(old - spot) < kSpentRadius; });
}

/// The next place worth a pour: the next of the planned places that is still grey, else the greyest place of all, a
/// little inside the formwork, which a player sees as the darkest patch left. It passes over the places where a pour
/// took nothing.
std::optional<Vec2> NextSpot(const ConcreteGround& slab, const Transform& site, const Bed& bed,
                             const std::vector<Vec2>& spots, std::size_t& next, const std::vector<Vec2>& spent) {
    constexpr float kInside = 0.75f; // Metres.
    const auto fill = [&](Vec2 spot) { return FillAt(slab, site, spot); };
    const auto worth = [&](Vec2 spot) { return Worth(slab, site, spot, spent); };
    for (; next < spots.size(); ++next)
        if (worth(spots[next])) return spots[next++];
    std::optional<Vec2> greyest;
    float least = kPourBelow;
    for (int vertex = 0; vertex < Count(slab.verts); ++vertex) {
        const Vec3 local = site.InverseTransformPoint(slab.WorldVertex(vertex));
        const Vec2 inside{Clamp(local.x, bed.centre.x - bed.half.x + kInside, bed.centre.x + bed.half.x - kInside),
                          Clamp(local.z, bed.centre.y - bed.half.y + kInside, bed.centre.y + bed.half.y - kInside)};
        if (const float here = fill(inside); here < least && worth(inside)) {
            least = here;
            greyest = inside;
        }
    }
    return greyest;
}

/// Pours the planned places still grey that the chute reaches from where the truck stands, by its swing alone.
void PourBySwing(Operator& op, MixerHands& hands, const ConcreteGround& slab, const OnMapArea& site,
                 const std::vector<Vec2>& spots, std::vector<Vec2>& spent, const std::function<bool()>& done) {
    const Transform& frame = site.transform();
    for (const Vec2 spot : spots) {
        if (done() || hands.machine().cargo() < kLeastLoad) return;
        if (!Worth(slab, frame, spot, spent) || !hands.CanSwingOver(site, spot, kNear / 2)) continue;
        op.Doing(fmt::format("swinging the chute over the slab at {:.1f}, {:.1f}", spot.x, spot.y));
        if (hands.SwingChuteTowards(site, spot) > kNear) continue;
        op.Doing("pouring the slab");
        if (hands.Pour(done) < 1) spent.push_back(spot);
    }
}

/// Fetches concrete at the plant whenever the drum runs dry, and pours the slab down the chute place by place,
/// where it is still grey, until the step has been paid.
void PlaySlab(Operator& op, Building& building) {
    // A slab too wide for a chute has the pump's boom to reach it.
    if (Operator::Requires(building, "Concrete pump")) return PumpedSlabPlayer()(op, building);
    const Ref<MonoTask> step = building.currentTask;
    const Ref<ConcreteGround> slab = building.CurrentWork().As<ConcreteGround>();
    if (!slab) throw CommandError("the step pours no slab");
    const auto done = StepOver(building);
    ConcreteMixer& mixer = TakeMixerFor(op, building);
    MixerHands hands(op, mixer);
    const OnMapArea& site = TrackedSite();
    const Transform& frame = site.transform();
    const Bed bed = BedOf(*slab, frame);
    const std::vector<Vec2> spots = bed.Spots(kSpotSpacing);
    std::vector<Vec2> spent;
    std::size_t next = 0;
    for (int pour = 0; pour < kMostPours && !done(); ++pour) {
        const std::optional<Vec2> spot = NextSpot(*slab, frame, bed, spots, next, spent);
        if (!spot) break;
        // The truck drives with its chute straight behind it, out of work mode.
        hands.StraightenChute();
        if (mixer.cargo() < kLeastLoad) FetchConcrete(op, hands, LitresToFinish(*slab, *step));
        op.Doing(fmt::format("bringing the chute over the slab at {:.1f}, {:.1f}", spot->x, spot->y));
        // Into the site along its -z, with the chute trailing behind the cab; a pour spreads, so near is enough.
        hands.BringChuteOver(site, *spot, {0, -1}, kNear, done);
        if (done()) break;
        op.Doing("pouring the slab");
        if (hands.Pour(done) < 1) spent.push_back(*spot);
        PourBySwing(op, hands, *slab, site, spots, spent, done);
    }
    hands.StraightenChute();
    op.Doing("waiting for the slab to be paid");
    if (!op.WaitUntil(done, 20)) throw CommandError("the slab is still not poured");
}

} // namespace

StepPlayer SlabPlayer() { return PlaySlab; }

} // namespace bw::driver
