#include "driver/operator/concrete_supply.h"
#include "driver/operator/driving.h"
#include "driver/operator/mixer_hands.h"
#include "driver/operator/operator.h"
#include "driver/operator/pump_hands.h"
#include "driver/operator/slab_bed.h"
#include "driver/world.h"
#include "engine/physics/collider.h"
#include "game/construction/building/building.h"
#include "game/construction/sites/on_map_area.h"
#include "game/construction/tasks/mono_task.h"
#include "game/ground/concrete/concrete_ground.h"
#include "game/ground/concrete/simple_splited_cement_ground.h"
#include "game/machines/concrete/cement_pomp.h"
#include "game/machines/concrete/concrete_mixer.h"

#include <fmt/format.h>

namespace bw::driver {
namespace {

constexpr std::string_view kPumpCategory = "Concrete pump", kMixerCategory = "Concrete Mixer";
constexpr float kStandOff = 4.5f;  ///< Metres from the form's edge on the gate's side to the pump's tower.
constexpr float kStandAside = 5;   ///< Metres from the form's middle towards the pump's cab, along that edge.
constexpr float kRunUp = 8;        ///< Metres of straight line on which a truck lines up.
constexpr float kAtStand = 1.5f;   ///< Metres from its stand within which the pump stands there.
constexpr float kLineNear = 8;     ///< Metres from the hopper to the mixer's middle where its line begins,
constexpr float kLineFar = 14;     ///< and where it ends.
constexpr float kClosest = 4;      ///< Metres from the hopper to the mixer's middle, backed up against the pump.
constexpr float kSettle = 0.5f;    ///< Seconds for the mixer to come to rest at the hopper.
constexpr float kStraightOn = 7;   ///< Metres that the mixer drives straight on from the hopper.
constexpr float kClearance = 1;    ///< Metres of the hose's end over the poured concrete.
constexpr float kSpotSpacing = 3;  ///< Metres between the places where it pours.
constexpr float kFull = 0.9f;      ///< Of a place's fill at which the hose moves on.
constexpr float kLeastLoad = 10;   ///< Litres in the drum worth the drive to the pump.
constexpr float kMargin = 1.25f;   ///< On the litres still to pour, for the pours that overlap.
constexpr float kLongestPour = 60; ///< Seconds at one place.
constexpr int kMostRounds = 20;    ///< Drums.

/// What the pump fills, as the operator sees it: its rectangle in the site's plan, the height of its top, how full it
/// is at a place, and how many litres it still takes.
struct Form {
    Bed bed;
    float top = 0;
    std::function<float(Vec3)> fillAt;
    std::function<float()> litresToFinish;
    /// Places in the site's plan worth a pour. A form that fills alike wherever it is poured has one.
    std::vector<Vec2> spots;
};

Form SlabForm(const ConcreteGround& slab, const MonoTask& step, const Transform& site) {
    Form form;
    form.bed = BedOf(slab, site);
    // Once poured, the slab's local heights are along the world's up, and its heap stops at the top of the boards.
    const Vec3 corner = slab.verts.empty() ? Vec3{} : slab.verts[0];
    form.top = slab.transform().TransformPoint({corner.x, corner.y, slab.maxHeapHeight}).y;
    form.fillAt = [&slab](Vec3 point) { return slab.GetPointPerent(point); };
    form.litresToFinish = [&slab, &step] {
        return std::max(0.f, step.minRequiredPercent - slab.percentage) * float(slab.requeredConcreteAmount) * kMargin;
    };
    form.spots = form.bed.Spots(kSpotSpacing);
    return form;
}

Form FloorsForm(SimpleSplitedCementGround& floors, const MonoTask& step, const Transform& site) {
    Form form;
    const Ref<Collider> plate = floors.Get<Collider>();
    if (!plate) throw CommandError("the floors have no form to pour into");
    const Bounds box = plate->bounds();
    const Vec3 low = site.InverseTransformPoint(box.min()), high = site.InverseTransformPoint(box.max());
    form.bed = {{(low.x + high.x) / 2, (low.z + high.z) / 2},
                {std::abs(high.x - low.x) / 2, std::abs(high.z - low.z) / 2}};
    form.top = box.max().y;
    form.fillAt = [&floors](Vec3) { return floors.GetPercent(); };
    form.litresToFinish = [&floors, &step] {
        return std::max(0.f, step.minRequiredPercent - floors.GetPercent()) * floors.requiredCementTotal * kMargin;
    };
    form.spots = {form.bed.centre};
    return form;
}

/// Where the pump stands to pour a form: beside its edge on the gate's side, the tower a little off its middle, facing
/// along the edge, so that the mixer backs up to the hopper from the open side of the site.
struct Stand {
    Vec2 tower;   ///< In the site's plan.
    Vec2 heading; ///< Of the pump.
};

Stand StandFor(const Bed& bed) {
    return {{bed.centre.x - kStandAside, bed.centre.y + bed.half.y + kStandOff}, {-1, 0}};
}

Vec2 Plan(const Transform& site, Vec3 world) {
    const Vec3 local = site.InverseTransformPoint(world);
    return {local.x, local.z};
}

Vec3 Ground(const Transform& site, Vec2 plan) { return site.TransformPoint({plan.x, 0, plan.y}); }

/// Lines the truck up on the straight from `from` to `to` in the site's plan: onto the site through its gate if it is
/// elsewhere, to where the line begins, round to face along it, and along it until `to` or `enough`.
void LineUp(Operator& op, Vehicle& truck, const OnMapArea& site, Vec2 from, Vec2 to,
            const std::function<bool()>& enough = {}) {
    const Transform& frame = site.transform();
    if (PlanDistance(truck, frame.position()) > site.fieldBounds) DriveOntoSite(op, truck, site, {from.x, 0, from.y});
    else DriveThrough(op, truck, {Ground(frame, from)}, 1.5f);
    TurnToFace(op, truck, Ground(frame, to), 4);
    DriveAlong(op, truck, Ground(frame, from), Ground(frame, to), 1.5f, enough);
}

/// Drives the pump to its stand beside the form, unless it stands there, and sets it up for work.
void SetUpThePump(Operator& op, PumpHands& hands, const OnMapArea& site, const Stand& stand) {
    CementPomp& pump = hands.machine();
    op.SwitchTo(pump);
    const Transform& frame = site.transform();
    const float towerAhead = pump.transform().InverseTransformPoint(pump.tower->position()).z;
    const Vec2 at = stand.tower - stand.heading * towerAhead;
    if (Distance(Plan(frame, pump.transform().position()), at) > kAtStand) {
        if (pump.isWorking) hands.Work(false);
        op.Doing("driving the pump to its stand beside the form");
        LineUp(op, pump, site, at - stand.heading * kRunUp, at);
    }
    op.Doing("setting the pump's outriggers");
    hands.Work(true);
}

/// Backs the mixer up to the pump's hopper, coming round onto the pump's line first, until the pump takes it or the
/// step is `done`, as the concrete left in the pump may finish it meanwhile. A mixer that comes in askew drives on along
/// the line and backs again.
void CoupleTheMixer(Operator& op, MixerHands& hands, const PumpHands& pump, const OnMapArea& site,
                    const std::function<bool()>& done) {
    constexpr int kMostTries = 3;
    ConcreteMixer& mixer = hands.machine();
    const Transform& frame = site.transform();
    const Vec2 hopper = Plan(frame, pump.machine().cupTrigger->transform().position());
    const Vec3 ahead = frame.InverseTransformDirection(pump.machine().transform().forward());
    const Vec2 heading = Normalized(Vec2{ahead.x, ahead.z});
    const Vec2 near = hopper - heading * kLineNear, far = hopper - heading * kLineFar;
    op.Doing("lining the mixer up behind the pump");
    hands.StraightenChute();
    LineUp(op, mixer, site, near, far);
    for (int attempt = 0; attempt < kMostTries && !mixer.isConnectedToPomp && !done(); ++attempt) {
        const auto taken = [&] { return mixer.isConnectedToPomp; };
        if (attempt > 0) {
            // A chute that touched the hopper and left it again leaves the mixer in work mode.
            hands.StraightenChute();
            DriveAlong(op, mixer, Ground(frame, hopper), Ground(frame, far), 1.5f, taken);
        }
        op.Doing("backing the mixer up to the pump's hopper");
        // Its middle stops short of the hopper by half its length.
        BackAlong(op, mixer, Ground(frame, far), Ground(frame, hopper - heading * kClosest), taken);
        op.WaitUntil([&] { return mixer.isConnectedToPomp; }, 2);
        // It comes to rest in work mode before the player leaves it: left in the very tick that the hopper took its
        // chute, the mixer loses it again.
        op.Wait(kSettle);
    }
    if (!mixer.isConnectedToPomp && !done()) throw CommandError("the pump's hopper never took the mixer's chute");
}

/// Drives the mixer straight on from the pump's hopper, so that its chute does not swing back into it. Answers which
/// way it drove.
Vec2 DriveOffTheHopper(Operator& op, ConcreteMixer& mixer, const OnMapArea& site) {
    const Transform& frame = site.transform();
    const Vec2 at = Plan(frame, mixer.transform().position());
    const Vec3 ahead = frame.InverseTransformDirection(mixer.transform().forward());
    const Vec2 on = Normalized(Vec2{ahead.x, ahead.z});
    op.Doing("driving the mixer away from the pump");
    DriveAlong(op, mixer, Ground(frame, at), Ground(frame, at + on * kStraightOn), 3);
    return on;
}

/// Off the pump's hopper, and round out through the gate on the open side of the site, as its way back past the pump
/// is narrow.
void LeaveThePump(Operator& op, ConcreteMixer& mixer, const OnMapArea& site) {
    const Vec2 on = DriveOffTheHopper(op, mixer, site), out{0, 1};
    const Transform& frame = site.transform();
    const Vec2 clear = Plan(frame, mixer.transform().position());
    DriveThrough(op, mixer,
                 {Ground(frame, clear + on * 3 + out * 4), Ground(frame, Vec2{clear.x, site.fieldBounds + 6})}, 2);
}

/// Fills the mixer when it is empty, and brings it to the pump.
void FeedThePump(Operator& op, MixerHands& hands, const PumpHands& pump, const OnMapArea& site, const Form& form,
                 const std::function<bool()>& done) {
    ConcreteMixer& mixer = hands.machine();
    op.SwitchTo(mixer);
    if (mixer.cargo() < kLeastLoad) {
        // Out of work mode, which the pump's hopper set, and away from it.
        hands.StraightenChute();
        if (PlanDistance(mixer, site.transform().position()) < site.fieldBounds) LeaveThePump(op, mixer, site);
        FetchConcrete(op, hands, form.litresToFinish());
    }
    if (!mixer.isConnectedToPomp) CoupleTheMixer(op, hands, pump, site, done);
}

/// The places still worth a pour, less those passed over: out of the hose's reach, or where a pour took no more.
std::vector<Vec2> PlacesToPour(const Form& form, const Transform& site, const std::vector<Vec2>& passedOver) {
    std::vector<Vec2> places;
    for (const Vec2 spot : form.spots)
        if (form.fillAt(Ground(site, spot).WithY(form.top)) < kFull &&
            std::ranges::none_of(passedOver, [&](Vec2 away) { return Distance(away, spot) < 0.1f; }))
            places.push_back(spot);
    return places;
}

/// How long the hose pours at a place: until the concrete under it is full, which spares the boards beside a hose that
/// hangs a little off the place; or, going over the places passed over, until the place itself is, as the heap under
/// the hose spreads onto it.
enum class PourUntil { UnderTheHose, AtThePlace };

/// Pours place after place through the hose until the drum is empty or the step is paid, each time at the place
/// still to pour that lies nearest the hose, so that the boom moves little. False when the hose could reach no place
/// left to pour.
bool PourThroughTheHose(Operator& op, PumpHands& hands, const ConcreteMixer& mixer, const OnMapArea& site,
                        const Form& form, float highest, std::vector<Vec2>& passedOver,
                        const std::function<bool()>& done, PourUntil until) {
    const Transform& frame = site.transform();
    bool poured = false;
    while (!done() && mixer.cargo() > 0 && mixer.isConnectedToPomp) {
        const std::vector<Vec2> places = PlacesToPour(form, frame, passedOver);
        if (places.empty()) break;
        const Vec2 hose = Plan(frame, hands.PourPoint());
        const Vec2 spot = *std::ranges::min_element(places, {}, [&](Vec2 place) { return Distance(place, hose); });
        const Vec3 place = Ground(frame, spot).WithY(form.top);
        op.Doing(fmt::format("swinging the pump's boom over {:.1f}, {:.1f}", spot.x, spot.y));
        if (!hands.HoseOver(place, kClearance, highest)) {
            passedOver.push_back(spot);
            continue;
        }
        op.Doing("pouring through the pump's hose");
        hands.StartPour(mixer);
        poured = true;
        // Where the concrete lands is what a player watches: the place under the hose.
        const auto full = [&] {
            return form.fillAt(until == PourUntil::UnderTheHose ? hands.PourPoint() : place) >= kFull;
        };
        op.WaitUntil([&] { return done() || mixer.cargo() <= 0 || full(); }, kLongestPour);
        // What the hose, hanging a little off the place, could not fill there, it leaves: the pours beside it spread.
        if (mixer.cargo() > 0 && form.fillAt(place) < kFull) passedOver.push_back(spot);
    }
    return poured;
}

/// The top of the box inside which a pour counts, less a little: the hose's end stays below it.
float HighestFor(const Building& building) {
    for (const Ref<Collider> box : building.currentTask->GetAllInChildren<Collider>(Inactive::Include))
        if (box->object().tag == "ConcreteFoundation") return box->bounds().max().y - 0.5f;
    throw CommandError("the step has no place to pour into");
}

void PlayPumped(Operator& op, Building& building, const Form& form) {
    const auto done = StepOver(building);
    const OnMapArea& site = TrackedSite();
    auto& pump = dynamic_cast<CementPomp&>(
        Operator::VehicleOfCategory(kPumpCategory, Operator::LevelFor(building, kPumpCategory)));
    auto* mixer = dynamic_cast<ConcreteMixer*>(
        &Operator::VehicleOfCategory(kMixerCategory, Operator::LevelFor(building, kMixerCategory)));
    if (!mixer) throw CommandError("the company's concrete mixer pours nothing");
    PumpHands pumpHands(op, pump);
    MixerHands mixerHands(op, *mixer);
    const float highest = HighestFor(building);
    SetUpThePump(op, pumpHands, site, StandFor(form.bed));
    std::vector<Vec2> passedOver;
    for (int round = 0; round < kMostRounds && !done(); ++round) {
        FeedThePump(op, mixerHands, pumpHands, site, form, done);
        op.SwitchTo(pump);
        if (PourThroughTheHose(op, pumpHands, *mixer, site, form, highest, passedOver, done, PourUntil::UnderTheHose) ||
            done())
            continue;
        // Every place left was passed over, and the pours beside them did not spread far enough: over them again.
        std::vector<Vec2> stillOver;
        if (!PourThroughTheHose(op, pumpHands, *mixer, site, form, highest, stillOver, done, PourUntil::AtThePlace) &&
            !done())
            throw CommandError("the pump's hose reaches no place of the form that is still to pour");
        passedOver = std::move(stillOver);
    }
    op.Doing("waiting for the concrete to be paid");
    if (!op.WaitUntil(done, 20)) throw CommandError("the form is still not full");
    pumpHands.StopPour(*mixer);
    op.Doing("folding the pump's boom for the road");
    pumpHands.Work(false);
    // The mixer leaves the hopper, as after each load, so that it can come round on its way home: beside the pump,
    // its back in the hopper, it has no room to.
    op.SwitchTo(*mixer);
    mixerHands.StraightenChute();
    if (PlanDistance(*mixer, site.transform().position()) < site.fieldBounds) DriveOffTheHopper(op, *mixer, site);
}

/// Sets the pump up beside the slab, feeds it from the mixer, and pours the slab through its hose place by place,
/// where it is still grey, until the step has been paid.
void PlayPumpedSlab(Operator& op, Building& building) {
    const Ref<ConcreteGround> slab = building.CurrentWork().As<ConcreteGround>();
    if (!slab) throw CommandError("the step pours no slab");
    PlayPumped(op, building, SlabForm(*slab, *building.currentTask, TrackedSite().transform()));
}

/// The same for floors, which fill alike wherever the hose pours.
void PlayPumpedFloors(Operator& op, Building& building) {
    const Ref<SimpleSplitedCementGround> floors = building.CurrentWork().As<SimpleSplitedCementGround>();
    if (!floors) throw CommandError("the step pours no floors");
    PlayPumped(op, building, FloorsForm(*floors, *building.currentTask, TrackedSite().transform()));
}

} // namespace

StepPlayer PumpedSlabPlayer() { return PlayPumpedSlab; }
StepPlayer PumpedFloorsPlayer() { return PlayPumpedFloors; }

} // namespace bw::driver
