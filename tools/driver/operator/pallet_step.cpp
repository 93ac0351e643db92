// Brick walls and roofs: the crane lifts each pallet from where the delivery set it down onto a ready slot, whose ghost
// shows that it takes the pallet, until the walls or the roof stand.
#include "driver/operator/bed_hands.h"
#include "driver/operator/clear_lot.h"
#include "driver/operator/crane_hands.h"
#include "driver/operator/crane_lifting.h"
#include "driver/operator/delivery.h"
#include "driver/operator/operator.h"
#include "driver/operator/pairing.h"
#include "driver/world.h"
#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/scene/find.h"
#include "game/construction/building/building.h"
#include "game/construction/sites/on_map_area.h"
#include "game/construction/tasks/building_brick_walls.h"
#include "game/construction/tasks/building_bricks_trigger.h"
#include "game/construction/tasks/mono_task.h"
#include "game/construction/tasks/product_delivery_task.h"
#include "game/construction/tasks/roof_building.h"
#include "game/machines/cargo/cargo_container.h"
#include "game/machines/crane/crane.h"
#include "game/machines/loose/dragable_product.h"
#include "game/vehicles/vehicle.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace bw::driver {
namespace {

constexpr float kHeadroom = 1.2f; ///< Metres over the slots that a pallet's lowest point clears on its way.
constexpr int kMostTries = 4;     ///< Of one pallet, before the operator gives up on the step.
constexpr float kOtherPlace = 3;  ///< Metres that the crane moves before it tries a pallet again that it missed.
constexpr float kSiteMargin = 4;  ///< Metres beyond the site's fence within which a pallet still counts as delivered.

/// What brick walls and a roof have in common for the crane: slots, and how many pallets of which product they lack.
struct SlotWork {
    RefList<BuildingBricksTrigger> slots;
    OrderedMap<const Product*, int> lacking;
    bool finished = false;
};

SlotWork WorkOf(BuildingTask& task) {
    SlotWork work;
    if (auto* walls = dynamic_cast<BuildingBrickWalls*>(&task)) {
        work.slots = walls->bricksTriggers;
        work.finished = walls->finishedTask;
        if (walls->bricksSO)
            work.lacking[walls->bricksSO.get()] = int(std::ceil(walls->requiredBricksAmount - walls->deliveredAmount));
    } else if (auto* roof = dynamic_cast<RoofBuilding*>(&task)) {
        work.slots = roof->productTriggers;
        work.finished = roof->finished;
        for (std::size_t i = 0; i < roof->requiredProducts.size(); ++i) {
            const RequiredProducts& required = roof->requiredProducts[i];
            const int delivered = HasIndex(roof->deliveredProductsAmounts, int(i)) ? roof->deliveredProductsAmounts[i] : 0;
            if (required.product) work.lacking[required.product.get()] += required.amount - delivered;
        }
    }
    return work;
}

/// A slot that takes a pallet now: switched on, and not yet filled.
bool Open(const BuildingBricksTrigger& slot) { return slot.enabled() && slot.object().activeInHierarchy(); }

/// Whether the pallet lies in a bed that stands open, from which a hook may take it.
bool InOpenBed(const DragableProduct& pallet) {
    const Ref<CargoContainer> bed =
        pallet.connectedVehicle ? pallet.connectedVehicle->GetInChildren<CargoContainer>(Inactive::Include) : nullptr;
    return bed && bed->isOpen;
}

/// On the site or just outside its fence, and on no vehicle but the crane, or in an open bed there.
bool Delivered(const DragableProduct& pallet, const OnMapArea& site, const Crane& crane) {
    if (!pallet.object().activeInHierarchy()) return false;
    if (pallet.connectedVehicle && pallet.connectedVehicle.get() != &crane && !InOpenBed(pallet)) return false;
    const Vec3 local = site.transform().InverseTransformPoint(pallet.transform().position());
    const float edge = site.fieldBounds + kSiteMargin;
    return std::abs(local.x) < edge && std::abs(local.z) < edge;
}

Lift LiftOnto(DragableProduct& pallet, BuildingBricksTrigger& slot) {
    const Transform& ghost = slot.brickObject ? slot.brickObject->transform() : slot.transform();
    const Ref<BuildingBricksTrigger> watched = slot;
    DragableProduct* carried = &pallet;
    return {carried, {ghost.position(), ghost.rotation()}, WorldBounds(ghost.object()), [watched, carried] {
                return watched && watched->state == BuildingBricksTrigger::State::Ready &&
                       watched->currentProduct.get() == carried;
            }};
}

/// Each open slot with a pallet that it still lacks, the one on the hook wherever a slot takes it, and the rest so
/// that each is carried as short a way as can be: a pallet that lies across the building from its slot may be out of
/// the crane's reach from any stand that leaves room for its outriggers.
std::vector<Lift> DuePallets(BuildingTask& task, const OnMapArea& site, const Crane& crane) {
    SlotWork work = WorkOf(task);
    std::vector<Lift> lifts;
    if (work.finished) return lifts;
    RefList<DragableProduct> pallets;
    for (const Ref<DragableProduct>& pallet : FindAll<DragableProduct>())
        if (pallet && work.lacking.Get(pallet->product.get()) > 0 && Delivered(*pallet, site, crane))
            pallets.push_back(pallet);
    RefList<BuildingBricksTrigger> open;
    for (const Ref<BuildingBricksTrigger>& slot : work.slots)
        if (slot && Open(*slot)) open.push_back(slot);
    // Of each product, as many pallets as the work still lacks.
    std::vector<const Product*> products;
    std::vector<int> most;
    std::vector<std::size_t> kindOf;
    std::optional<std::size_t> hooked;
    for (const Ref<DragableProduct>& pallet : pallets) {
        const auto known = std::ranges::find(products, pallet->product.get());
        kindOf.push_back(std::size_t(known - products.begin()));
        if (known == products.end()) {
            products.push_back(pallet->product.get());
            most.push_back(work.lacking.Get(pallet->product.get()));
        }
        if (pallet->connectedVehicle.get() == &crane) hooked = kindOf.size() - 1;
    }
    Carries carries;
    for (const Ref<BuildingBricksTrigger>& slot : open) {
        const Vec3 to = (slot->brickObject ? slot->brickObject->transform() : slot->transform()).position();
        std::vector<std::optional<float>>& row = carries.emplace_back();
        for (const Ref<DragableProduct>& pallet : pallets)
            row.push_back(Contains(slot->brickProduct, pallet->product)
                              ? std::optional(FlatDistance(pallet->transform().position(), to))
                              : std::nullopt);
    }
    const std::vector<std::optional<std::size_t>> pairs = PairShortest(carries, kindOf, most, hooked);
    for (std::size_t i = 0; i < open.size(); ++i)
        if (pairs[i]) lifts.push_back(LiftOnto(*pallets[*pairs[i]], *open[i]));
    // The one on the hook first.
    std::stable_partition(lifts.begin(), lifts.end(),
                          [&](const Lift& lift) { return lift.load->connectedVehicle.get() == &crane; });
    return lifts;
}

/// The building under all its slots, filled or not, from the ground up: the crane's body keeps clear of it, for a
/// wall does not rise round a machine that stands inside it.
Bounds Footprint(BuildingTask& task, const std::vector<Lift>& lifts, float ground) {
    Bounds all = lifts.front().goalBox;
    for (const Lift& lift : lifts) all.Encapsulate(lift.goalBox);
    for (const Ref<BuildingBricksTrigger>& slot : WorkOf(task).slots)
        if (slot) {
            const Bounds box = WorldBounds(slot->brickObject ? *slot->brickObject : slot->object());
            all.Encapsulate(box.min());
            all.Encapsulate(box.max());
        }
    all.Encapsulate(Vec3{all.center.x, ground, all.center.z});
    return all;
}

/// The top of the walls that have risen so far, which a pallet is carried over on its way to a slot within them.
float WallsTop(BuildingTask& task) {
    float top = -kInfinity;
    if (const auto* walls = dynamic_cast<BuildingBrickWalls*>(&task))
        for (const Ref<BoxCollider>& wall : walls->wallColliders)
            if (wall && wall->enabled() && wall->object().activeInHierarchy()) top = std::max(top, wall->bounds().max().y);
    return top;
}

/// The zone of the building's delivery that brought the pallet.
Ref<ProductDeliveryTask> ZoneOf(const Building& building, const DragableProduct& pallet) {
    for (const Ref<ProductDeliveryTask>& zone : building.GetAllInChildren<ProductDeliveryTask>(Inactive::Include))
        if (zone->GetProductIndex(pallet.product) >= 0) return zone;
    return nullptr;
}

/// Pallets that came on a truck still lie on its bed, and the change of step has moved the truck off to the site's
/// gate, too far from the walls for one stand of the crane: it drives them back into the zone where it unloaded, its
/// bed closed on the way.
void BringBackLoadedTrucks(Operator& op, const Building& building, const OnMapArea& site, const Crane& crane) {
    for (const Ref<Vehicle>& truck : MachinesOnTheLot(site, &crane)) {
        const Ref<CargoContainer> bed = truck ? truck->GetInChildren<CargoContainer>(Inactive::Include) : nullptr;
        if (!bed || bed->cargoDragableObj.empty()) continue;
        const auto* pallet = dynamic_cast<const DragableProduct*>(bed->cargoDragableObj.front().get());
        const Ref<ProductDeliveryTask> zone = pallet ? ZoneOf(building, *pallet) : nullptr;
        if (!zone) continue;
        constexpr float kInZone = 2; // Metres from the zone's middle to that of the bed.
        const Vec3 from = bed->transform().position() - zone->transform().position();
        if (std::hypot(from.x, from.z) < kInZone) continue;
        op.SwitchTo(*truck);
        BedHands hands(op, *truck);
        hands.SetOpen(false);
        CarryToZone(op, *zone, *truck);
        hands.SetOpen(true);
    }
}

void PlayPallets(Operator& op, Building& building) {
    const Ref<MonoTask> step = building.currentTask;
    const Ref<BuildingTask> task = building.CurrentWork();
    if (!task) throw CommandError("the step has no slots for pallets");
    const auto done = [&] { return !building.currentTask || building.currentTask != step || WorkOf(*task).finished; };
    // Paid, and the change to the next step under way, which sends the crane back to driving.
    const auto ended = [&] { return done() || building.nextTaskTriggered; };
    Crane& crane = LiftingCrane(building);
    const OnMapArea& site = TrackedSite();
    // The machines of the earlier steps go home first, so that the crane has the site to itself.
    DriveMachinesOffTheLot(op, site, &crane, true);
    BringBackLoadedTrucks(op, building, site, crane);
    op.SwitchTo(crane);
    CraneHands arm(op, crane);
    const auto due = [&] { return DuePallets(*task, site, crane); };
    op.WaitUntil([&] { return !due().empty() || done(); }, 10);
    OrderedMap<const DragableObject*, int> tries;
    Caught caught;
    caught.lift = [&](const DragableObject& piece) -> std::optional<Lift> {
        for (const Lift& lift : due())
            if (lift.load == &piece) return lift;
        return std::nullopt;
    };
    caught.aside = [&](const DragableObject& piece) {
        std::vector<Bounds> around;
        for (const Lift& lift : due()) {
            if (lift.load != &piece) around.push_back(WorldBounds(lift.load->object()));
            around.push_back(lift.goalBox);
        }
        return FreePlace(arm, site, around);
    };
    std::vector<std::pair<const DragableObject*, Vec3>> missed;
    const auto allowed = [&](const Lift& lift, Vec3 axis) {
        return std::ranges::none_of(missed, [&](const auto& miss) {
            return miss.first == lift.load && Distance(miss.second, axis) < kOtherPlace;
        });
    };
    const float ground = site.transform().position().y;
    while (!done()) {
        const std::vector<Lift> lifts = due();
        if (lifts.empty()) {
            // The last pallet hands over a moment before the step is paid.
            if (!op.WaitUntil([&] { return done() || !due().empty(); }, 10))
                throw CommandError("no pallet is left to lift, but the step goes on");
            continue;
        }
        // Over the slots, and over the walls that the pallets already laid have raised round them.
        float top = WallsTop(*task);
        for (const Lift& lift : lifts) top = std::max(top, lift.goalBox.min().y);
        const float clear = top + kHeadroom;
        const std::vector<Bounds> standing{Footprint(*task, lifts, ground)};
        // Where no stand reaches both a pallet and its slot, the pallet is first set down on its way.
        const std::optional<Lift> station = WayStation(crane, arm, site, lifts, standing, clear);
        const std::vector<Lift> inReach =
            BringCraneTo(op, crane, arm, site, station ? std::vector{*station} : lifts, standing, clear, allowed);
        for (const Lift& lift : inReach) {
            if (done()) break;
            if (++tries[lift.load] > kMostTries)
                throw CommandError("the crane cannot set " + lift.load->object().name + " onto its slot");
            const Carried carried = Carry(op, arm, lift, clear, caught, ended);
            if (carried == Carried::Missed) missed.emplace_back(lift.load, arm.SlewingAxis());
            // Short of the station, where the ground under it is not quite as level as it looked: it is let down there.
            if (station && carried == Carried::NotReady && arm.HeldLoad() == lift.load)
                SetAside(op, arm, *lift.load, lift.goal.position, clear);
            // Whatever else happened, the slots and pallets have changed: pair them again.
            break;
        }
    }
    arm.Work(false);
}

} // namespace

StepPlayer PalletsPlayer() { return PlayPallets; }

} // namespace bw::driver
