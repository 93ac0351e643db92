#include "driver/operator/driving.h"
#include "driver/operator/excavator_hands.h"
#include "driver/operator/operator.h"
#include "driver/world.h"
#include "engine/core/log.h"
#include "game/construction/building/building.h"
#include "game/construction/sites/on_map_area.h"
#include "game/construction/tasks/mono_task.h"
#include "game/ground/clearing/bulldozing_ground.h"
#include "game/ground/clearing/jackhammer.h"
#include "game/ground/ground_colors.h"
#include "game/construction/catalogue/vehicle_object.h"
#include "game/machines/excavator/excavator.h"
#include "game/session/game_controller.h"

#include <fmt/format.h>

#include <optional>

namespace bw::driver {
namespace {

constexpr float kRow = 0.45f;     ///< Metres between the arcs that it breaks: a blow breaks half a metre round.
constexpr float kFan = 55;        ///< Degrees to each side that it swings.
constexpr float kOutside = 3.2f;  ///< Metres off the slab's edge to the slewing ring, where it stands at the least.
constexpr float kEdgeIn = 0.3f;   ///< Metres inside the slab's edge that its nearest arc runs.
constexpr float kPressIn = 0.15f; ///< Metres below the slab's top that it lowers the chisel to at most.
constexpr float kHover = 0.3f;    ///< Metres of the chisel's root over the slab's top: its point is just on it.

Vec2 Plan(const Transform& site, Vec3 world) {
    const Vec3 local = site.InverseTransformPoint(world);
    return {local.x, local.z};
}

/// The old slab as the operator sees it: its rectangle in the site's plan, and the height of its top.
struct OldSlab {
    Vec2 centre, half;
    float top = -kInfinity;
};

OldSlab OldSlabOf(const BulldozingGround& slab, const Transform& site) {
    OldSlab seen;
    Vec2 low{kInfinity, kInfinity}, high{-kInfinity, -kInfinity};
    for (int vertex = 0; vertex < slab.vertexCount(); ++vertex) {
        const Vec3 world = slab.WorldVertex(vertex), local = site.InverseTransformPoint(world);
        low = {std::min(low.x, local.x), std::min(low.y, local.z)};
        high = {std::max(high.x, local.x), std::max(high.y, local.z)};
        seen.top = std::max(seen.top, world.y);
    }
    seen.centre = (low + high) / 2;
    seen.half = (high - low) / 2;
    return seen;
}

/// Puts the breaker on the arm by the tool key, as it changes from tool to tool.
Jackhammer& MountTheBreaker(Operator& op, Excavator& machine) {
    const auto breaker = [&] { return machine.currentTool.As<Jackhammer>(); };
    for (int tries = 0; !breaker() && tries < 4; ++tries) {
        op.hands.Press("Q");
        op.WaitUntil([&] { return bool(breaker()); }, 2);
    }
    if (!breaker()) throw CommandError("the excavator cannot change to the breaker");
    op.Wait(0.5f);
    return *breaker();
}

/// How far the arm reaches with the breaker, from the slewing ring, in metres.
struct Span {
    float nearest = 0, farthest = 0;
};

/// What the arm reaches, held high, as a player tries it out: in as far as it goes, and out.
Span SpanOf(ExcavatorHands& arm) {
    arm.LiftTo(0.8f);
    arm.ReachTo(0);
    const float nearest = arm.Reach();
    arm.ReachTo(30);
    const Span span{nearest, arm.Reach()};
    arm.Stow();
    return span;
}

/// Breaks the slab in arcs round the machine, from near to far, the chisel just on the concrete at each reach.
void BreakAFan(ExcavatorHands& arm, const Jackhammer& breaker, Span rows, const std::function<bool()>& done,
               float fan = kFan) {
    float side = -1;
    for (float reach = rows.nearest; reach <= rows.farthest && !done(); reach += kRow) {
        arm.LiftTo(0.8f);
        arm.SwingTo(side * fan);
        arm.ReachTo(reach);
        arm.Plumb();
        // Down to just over the slab's top, where the breaker feels the concrete: it breaks what is still whole under
        // its swing, and passes over what is broken.
        const bool on = arm.LowerUntil([&] { return arm.TeethHeight() < kHover; }, kPressIn);
        side = -side;
        arm.SwingTo(side * fan);
        Log::Debug("operator: row at {:.1f} m: reached {:.1f}, chisel {:.2f} over the top, {}; hammering {}", reach,
                   arm.Reach(), arm.TeethHeight(), on, breaker.isHammering);
    }
    // In, for the drive to the next stand.
    arm.Stow();
}

/// The company's excavator with the longest arm: the one of the highest level.
Excavator& LongestReach() {
    Excavator* best = nullptr;
    for (const Ref<Vehicle> vehicle : Session().ownedVehicles) {
        auto* machine = dynamic_cast<Excavator*>(vehicle.get());
        if (machine && vehicle->isAvailable &&
            (!best || vehicle->vehicleObject->vehicleLevel > best->vehicleObject->vehicleLevel))
            best = machine;
    }
    if (!best) throw CommandError("the company has no excavator to carry the breaker");
    return *best;
}

/// Where the excavator stands to break the slab: round it, off each side in turn, facing in, the stands along a side
/// near enough for their fans to overlap. In the site's plan.
struct Stand {
    Vec2 at, facing;
    float depth = 0; ///< Metres from the slab's edge to its middle, straight ahead.
};

std::vector<Stand> StandsRound(const OldSlab& slab, Span span, float outside) {
    const float width = 2 * std::max(span.nearest, 2.f) * std::sin(kFan * kDegToRad);
    std::vector<Stand> stands;
    // The gate's side first, then round.
    const Vec2 normals[]{{0, 1}, {1, 0}, {0, -1}, {-1, 0}};
    for (const Vec2 out : normals) {
        const Vec2 along{out.y, -out.x};
        const float length = 2 * std::abs(Dot(slab.half, along)), depth = std::abs(Dot(slab.half, out));
        const int count = std::max(1, int(std::ceil(length / width)));
        for (int i = 0; i < count; ++i) {
            const float offset = -length / 2 + (float(i) + 0.5f) * length / float(count);
            stands.push_back({slab.centre + out * (depth + outside) + along * offset, -out, depth});
        }
    }
    return stands;
}

/// To a stand off the slab, round its corners when it lies on another side: onto the site if it is elsewhere.
void GoRoundTo(Operator& op, Vehicle& machine, const OnMapArea& site, Vec2 corner, Vec2 at) {
    const Transform& frame = site.transform();
    if (PlanDistance(machine, frame.position()) > site.fieldBounds) {
        DriveOntoSite(op, machine, site, {at.x, 0, at.y});
        return;
    }
    const Vec3 place = frame.TransformPoint({at.x, 0, at.y});
    // A stand a little way straight behind, it backs to.
    constexpr float kBackable = 8, kBehind = 160; // Metres and degrees.
    if (PlanDistance(machine, place) < kBackable && std::abs(BearingTo(machine, place)) > kBehind) {
        BackUp(op, machine, PlanDistance(machine, place));
        return;
    }
    const Vec2 from = Plan(frame, machine.transform().position());
    std::vector<Vec3> way;
    if (std::abs(from.x - at.x) > 1 && std::abs(from.y - at.y) > 1) {
        const Vec2 turn{std::copysign(corner.x, std::abs(from.x) > std::abs(at.x) ? from.x : at.x),
                        std::copysign(corner.y, std::abs(from.y) > std::abs(at.y) ? from.y : at.y)};
        way.push_back(frame.TransformPoint({turn.x, 0, turn.y}));
    }
    way.push_back(place);
    DriveThrough(op, machine, way, 0.5f);
}

/// The points of the slab that are still whole, in the site's plan: grey concrete that no blow has broken yet, and that
/// stands up for the chisel to meet.
std::vector<Vec2> WholeLeft(const BulldozingGround& slab, const Transform& site) {
    std::vector<Vec2> whole;
    for (int vertex = 0; vertex < slab.vertexCount(); ++vertex)
        if (slab.vertColors[std::size_t(vertex)] != ground_colors::kCrushed && slab.verts[std::size_t(vertex)].z > 0)
            whole.push_back(Plan(site, slab.WorldVertex(vertex)));
    return whole;
}

/// A stand from which the arm reaches a whole point left on the slab: off the side nearest it, in line with it, with the
/// arm half out, where it holds the chisel plumb, or farther where the point lies deeper in; never on the slab. None
/// when the arm does not reach it from any side.
std::optional<Stand> StandFor(const OldSlab& slab, Span span, Vec2 point) {
    constexpr float kReachSpare = 0.3f; // Metres inside the arm's farthest reach.
    const Vec2 normals[]{{0, 1}, {1, 0}, {0, -1}, {-1, 0}};
    std::optional<Stand> best;
    float nearest = kInfinity;
    for (const Vec2 out : normals) {
        const Vec2 along{out.y, -out.x};
        const float depth = std::abs(Dot(slab.half, out)), length = std::abs(Dot(slab.half, along));
        const Vec2 from = point - slab.centre;
        const float in = depth - Dot(from, out); // Metres from this side's edge in to the point.
        const float reach = std::max((span.nearest + span.farthest) / 2, in + kOutside);
        if (reach > span.farthest - kReachSpare || in >= nearest) continue;
        nearest = in;
        const float offset = std::clamp(Dot(from, along), -length, length);
        best = Stand{slab.centre + out * (depth + reach - in) + along * offset, -out, depth};
    }
    return best;
}

/// Goes for the patches that the rounds left whole, one at a time, as a player looks at what is still grey: the middle
/// of a slab deeper than the arm's rows reach from the stands round it. From a stand in line with each, the chisel is
/// brought down on it and swung across it, in rows from just short of it on out across it.
void BreakWhatIsLeft(Operator& op, Excavator& machine, ExcavatorHands& arm, const OnMapArea& site,
                     const BulldozingGround& slab, const OldSlab& seen, Span span, Vec2 corner,
                     const std::function<bool()>& done) {
    constexpr int kMostPatches = 8;
    constexpr float kAcross = 20;  // Degrees to each side of the patch that it swings.
    constexpr float kDeeper = 2;   // Metres beyond the patch's near edge that its farthest arc runs.
    const Transform& frame = site.transform();
    for (int patch = 0; patch < kMostPatches && !done(); ++patch) {
        const std::vector<Vec2> whole = WholeLeft(slab, frame);
        if (whole.empty()) return;
        // The whole point nearest its own stand first: the edge of what is left.
        std::optional<Stand> stand;
        Vec2 target;
        for (const Vec2 point : whole)
            if (const std::optional<Stand> from = StandFor(seen, span, point);
                from && (!stand || Length(point - from->at) < Length(target - stand->at))) {
                stand = from;
                target = point;
            }
        if (!stand) return;
        Log::Debug("operator: {} points of the slab left whole; breaking the one at {:.1f}, {:.1f} from {:.1f}, {:.1f}",
                   whole.size(), target.x, target.y, stand->at.x, stand->at.y);
        arm.Work(false);
        op.Doing("driving the excavator to a patch left whole");
        GoRoundTo(op, machine, site, corner, stand->at);
        TurnToFace(op, machine, frame.TransformPoint({target.x, 0, target.y}), 3);
        arm.Work(true);
        Jackhammer& breaker = MountTheBreaker(op, machine);
        arm.WorkWith(breaker.drillPoint);
        const Vec3 ring = frame.InverseTransformPoint(machine.body->position());
        const float reach = Length(target - Vec2{ring.x, ring.z});
        // Its arcs bow back towards it: from the patch's near edge on out across it.
        BreakAFan(arm, breaker, {std::max(span.nearest, reach - kRow), std::min(span.farthest - 0.2f, reach + kDeeper)},
                  done, kAcross);
    }
}

/// Drives the company's excavator with the longest arm to the old slab, changes to the breaker, and breaks the slab
/// from stands round it, until the step has been paid. It keeps off the slab: its tracks would not climb the rubble.
void PlayBreaking(Operator& op, Building& building) {
    const Ref<BulldozingGround> slab = building.CurrentWork().As<BulldozingGround>();
    if (!slab) throw CommandError("the step has no old slab to break");
    const auto done = StepOver(building);
    Excavator& machine = LongestReach();
    op.SwitchTo(machine);
    OnMapArea& site = TrackedSite();
    const Transform& frame = site.transform();
    const OldSlab seen = OldSlabOf(*slab, frame);
    ExcavatorHands arm(op, machine, seen.top);
    arm.stepOver = [&] { return done() || building.nextTaskTriggered; };
    // Restored in the middle of the breaking, the machine comes back in the pose of its making, the breaker hanging
    // low on its arm: it lifts it clear before driving round the slab, which the chisel would otherwise catch.
    if (const Ref<Jackhammer> mounted = machine.currentTool.As<Jackhammer>()) {
        arm.Work(true);
        arm.WorkWith(mounted->drillPoint);
        arm.LiftTo(1);
    }
    // The lane between the base's rows leaves no room for an arm that reaches out as the machine turns there.
    if (!machine.isWorking && LeavesByTheLane(machine)) arm.FoldForDriving();
    // It stands off the slab by about as much as the arm reaches at the nearest, once it has tried the arm out.
    std::optional<Span> span;
    float outside = kOutside;
    std::vector<Stand> stands = StandsRound(seen, {kOutside, kOutside}, outside);
    // A blow that glances off leaves a patch whole here and there: once round, it goes round again for those.
    constexpr int kRounds = 2;
    for (std::size_t next = 0, round = 0; round < kRounds && !done(); ++next) {
        if (next == stands.size()) {
            next = 0;
            ++round;
            if (round == kRounds) break;
        }
        const Stand& stand = stands[next];
        if (machine.isWorking) arm.Work(false);
        op.Doing(fmt::format("driving the excavator to break the slab from {:.1f}, {:.1f}", stand.at.x, stand.at.y));
        GoRoundTo(op, machine, site, seen.half + Vec2{outside, outside}, stand.at);
        const Vec2 ahead = stand.at + stand.facing * 10;
        TurnToFace(op, machine, frame.TransformPoint({ahead.x, 0, ahead.y}), 8);
        arm.Work(true);
        Jackhammer& breaker = MountTheBreaker(op, machine);
        arm.WorkWith(breaker.drillPoint);
        if (!span) {
            span = SpanOf(arm);
            outside = std::max(kOutside, span->nearest - kEdgeIn);
            stands = StandsRound(seen, *span, outside);
            next = -1; // Round from the first stand, further off if the arm needs it.
            continue;
        }
        op.Doing("breaking the old slab");
        BreakAFan(arm, breaker, {span->nearest, std::min(span->farthest - 0.2f, outside + stand.depth)}, done);
    }
    if (span) BreakWhatIsLeft(op, machine, arm, site, *slab, seen, *span, seen.half + Vec2{outside, outside}, done);
    op.Doing("waiting for the breaking to be paid");
    if (!op.WaitUntil(done, 20)) throw CommandError("the old slab is still not broken");
}

} // namespace

StepPlayer BreakingPlayer() { return PlayBreaking; }

} // namespace bw::driver
