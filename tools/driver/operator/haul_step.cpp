// The haul of a pit's dirt to the dump: the truck tips at the dump what the dig loaded into it; while heaps stand beside
// the hole, the excavator loads the truck from them, and the truck comes back for more, until the step has been paid.

#include "driver/operator/driving.h"
#include "driver/operator/dump_truck_hands.h"
#include "driver/operator/haul.h"
#include "driver/operator/excavator_hands.h"
#include "driver/operator/operator.h"
#include "driver/world.h"
#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/scene/find.h"
#include "game/construction/building/building.h"
#include "game/construction/catalogue/construction_task.h"
#include "game/vehicles/vehicle_type.h"
#include "game/construction/sites/on_map_area.h"
#include "game/construction/stores/dirt_factory.h"
#include "game/construction/tasks/dirt_delivery_mono_task.h"
#include "game/construction/tasks/mono_task.h"
#include "game/ground/materials/dirt_dropper.h"
#include "game/ground/materials/mesh_mixer.h"
#include "game/ground/pit/building_ground.h"
#include "game/session/game_controller.h"
#include "game/machines/excavator/excavator.h"
#include "game/machines/excavator/excavator_scoop.h"
#include "game/machines/trucks/dump_truck.h"

namespace bw::driver {
namespace {

constexpr float kHeapLeft = 0.2f;    ///< Metres over the surface that a vertex must stand to count as heap.
constexpr float kBucketHalf = 0.75f; ///< Metres: the bucket's half width, over which a bite sums the heap.
constexpr float kNearest = 2.5f, kFarthest = 6.0f; ///< Metres of reach, for the compact machine, that a bite lies in.
/// Of the half width over the excavator's tracks, from the slewing ring to the truck's middle line, to the machine's
/// left: 3.6 m for the compact machine. The lip of the bucket, lifted as high as it goes and tipped, still lies over
/// the tub, and a truck alongside the hole keeps its wheels off its edge. A large machine's boom and arm grow more than
/// its tracks, yet at the top of the boom its arm reaches out only as far as they have grown: a stand-off grown with
/// the boom leaves its lip short of the tub.
constexpr float kTruckBeside = 4.55f;
constexpr float kBesideAtMost = 4.2f; ///< Metres from the slewing ring to the tub, within which the bucket reaches it.
constexpr float kLaneRunIn = 10;      ///< Metres of straight lane in which the truck lines up before it stops.
constexpr float kGateRoom = 6;        ///< Metres inside the gate to which a truck backs out of the site.
constexpr float kHighestReach = 3.5f; ///< Metres from the slewing ring to the teeth, where the boom lifts them highest.
constexpr float kCreep = 1.5f;    ///< Metres a second, for the last of the way to the excavator.
constexpr float kDumpEdge = 8.5f;   ///< Metres from the dump's middle, where the dropper sends the load onto it.
constexpr float kDumpApproach = 16; ///< Metres from the dump's middle, where the truck turns to back up to it.
constexpr std::string_view kTruckCategory = "Dump Truck";
constexpr int kMostTrips = 8, kMostBites = 30;

struct Bite {
    float swing = 0, reach = 0, heap = 0;
};

/// Where the heaps stand highest within the arm's reach, as a player sees them from the cab. None when the heaps
/// around have gone.
std::optional<Bite> BestHeapBite(const BuildingGround& pit, const Excavator& machine, float size) {
    const float surface = pit.transform().position().y;
    const Vec3 ring = machine.body->position(), ahead = machine.transform().forward();
    const Vec3 right{ahead.z, 0, -ahead.x};
    std::vector<Vec3> heap;
    for (int vertex = 0; vertex < pit.vertexCount(); ++vertex) {
        const Vec3 world = pit.WorldVertex(vertex);
        if (pit.diggableVerts.Contains(vertex) || world.y < surface + kHeapLeft) continue;
        const float reach = FlatDistance(world, ring);
        if (reach >= kNearest * size && reach <= kFarthest * size) heap.push_back(world);
    }
    std::optional<Bite> best;
    for (const Vec3 place : heap) {
        Bite bite{Atan2Deg(Dot(place - ring, right), Dot(place - ring, ahead)), FlatDistance(place, ring), 0};
        for (const Vec3 near : heap)
            if (FlatDistance(near, place) <= kBucketHalf) bite.heap += near.y - surface;
        if (!best || bite.heap > best->heap) best = bite;
    }
    return best;
}

/// Metres from the slewing ring to the outer side of either track, which the pads under the tracks' ends span.
float TrackHalfWidth(const Excavator& machine) {
    for (const Ref<Collider>& pad : machine.fakeWheelColliders)
        if (const Ref<BoxCollider> box = pad.As<BoxCollider>()) return box->size().x / 2;
    throw CommandError("the excavator shows no pads under its tracks");
}

/// The load's middle, where the bucket tips over the tub.
Vec3 TubOf(const DumpTruck& truck) {
    // The heap's marker lies at the tub's hinge, behind; the truck's own middle lies at the tub's front.
    const Vec3 middle = truck.transform().position();
    return truck.cargoMesh ? (truck.cargoMesh->transform().position() + middle) * 0.5f : middle;
}

/// Along the ground, from the site's gate into the site.
Vec3 FromTheGate(const OnMapArea& site) {
    const Vec3 forward = site.transform().forward();
    return Normalized(Vec3{-forward.x, 0, -forward.z});
}

bool OnTheSite(const DumpTruck& truck, const OnMapArea& site) {
    const Vec3 local = site.transform().InverseTransformPoint(truck.transform().position());
    return std::max(std::abs(local.x), std::abs(local.z)) < site.fieldBounds;
}

/// Backs the truck straight out along its lane to just inside the gate, as a driver does who cannot turn round
/// beside a hole.
void BackOutOfTheSite(Operator& op, DumpTruck& truck) {
    const OnMapArea& site = TrackedSite();
    op.Doing("backing the truck out of the site");
    const Vec3 from = truck.transform().position();
    Vec3 out = site.transform().InverseTransformPoint(from);
    out.z = std::max(out.z, site.fieldBounds - kGateRoom);
    BackAlong(op, truck, from, site.transform().TransformPoint(out));
}

/// Fills the truck from the heaps. False when no heap was left to load.
bool LoadTheTruck(Operator& op, ExcavatorHands& arm, Excavator& machine, DumpTruck& truck, const BuildingGround& pit,
                  const std::function<bool()>& done) {
    op.SwitchTo(machine);
    arm.Work(true);
    op.Doing("loading the truck");
    const float size = SizeOf(machine);
    bool loaded = false;
    for (int bite = 0; bite < kMostBites && !done() && !TruckIsFull(truck, machine); ++bite) {
        const std::optional<Bite> heap = BestHeapBite(pit, machine, size);
        if (!heap) break;
        arm.SwingTo(heap->swing);
        arm.ReachTo(heap->reach);
        arm.DigOneLoad(0);
        TipIntoTruck(arm, machine, truck);
        Log::Debug("operator: {:.0f} units in the truck", truck.cargo());
        loaded = true;
    }
    arm.Stow();
    return loaded;
}

void PlayHaul(Operator& op, Building& building) {
    const auto done = StepOver(building);
    const Ref<BuildingGround> pit = building.ground;
    if (!pit) throw CommandError("the building has no pit to haul from");
    Vehicle& vehicle = Operator::VehicleOfCategory("Excavator", Operator::LevelFor(building, "Excavator"));
    Excavator* machine = dynamic_cast<Excavator*>(&vehicle);
    if (!machine || !machine->scoop) throw CommandError("the excavator has no bucket");
    DumpTruck* const found = TruckForStep(building);
    if (!found) throw CommandError("the company has no dump truck for the haul");
    DumpTruck& truck = *found;
    OnMapArea& site = TrackedSite();

    float half = 0;
    for (const VertexIndex vertex : pit->diggableVerts)
        half = std::max(half, std::abs(site.transform().InverseTransformPoint(pit->WorldVertex(vertex)).z));
    const float size = SizeOf(*machine);
    ExcavatorHands arm(op, *machine, pit->transform().position().y);
    arm.stepOver = [&] { return done() || building.nextTaskTriggered; };
    // To load from the heaps, the machine stands in front of the hole, as it dug it, with the heaps to its right and
    // behind.
    const auto bringTheMachine = [&] {
        if (PlanDistance(*machine, site.transform().position()) <= half + 6 * size) return;
        op.SwitchTo(vehicle);
        if (machine->isWorking) arm.Work(false);
        DriveOntoSite(op, vehicle, site, {0, 0, half + 1.9f * size});
        TurnToFace(op, vehicle, site.transform().position());
    };

    for (int trip = 0; trip < kMostTrips && !done(); ++trip) {
        if (truck.cargo() < 0.5f * machine->scoop->capacity) {
            bringTheMachine();
            BringTruckBeside(op, truck, *machine);
            if (!LoadTheTruck(op, arm, *machine, truck, *pit, done) && truck.cargo() < 1) break;
        }
        TipAtTheDump(op, truck);
    }
    op.Doing("waiting for the haul to be paid");
    if (!op.WaitUntil(done, 20)) throw CommandError("the haul was not paid");
}

} // namespace

DumpTruck* TruckForStep(const Building& building) {
    const Ref<MonoTask> step = building.currentTask;
    if (!step || !step->taskAsset) return nullptr;
    for (const auto* list : {&step->taskAsset->requiredVehicleTypes, &step->taskAsset->optionalVehicleTypes})
        for (const ConstructionTask::RequiredVehicleType& type : *list)
            if (type.vehicleType && type.vehicleType->categoryName == kTruckCategory)
                for (const Ref<Vehicle>& vehicle : Session().ownedVehicles)
                    if (const Ref<DumpTruck> truck = vehicle.As<DumpTruck>(); truck && truck->isAvailable)
                        return truck.get();
    return nullptr;
}

DumpTruck* TruckToLoad(const Building& building) {
    const auto isHaul = [](const Ref<MonoTask>& step) { return bool(step.As<DirtDeliveryMonoTask>()); };
    return std::ranges::any_of(building.tasks, isHaul) ? TruckForStep(building) : nullptr;
}

void BringTruckBeside(Operator& op, DumpTruck& truck, const Excavator& machine) {
    op.SwitchTo(truck);
    op.Doing("bringing the truck to the excavator");
    OnMapArea& site = TrackedSite();
    const Vec3 ahead = machine.transform().forward(), ring = machine.body->position();
    const Vec3 left{-ahead.z, 0, ahead.x};
    // It comes in from the gate and draws up alongside the machine on its left, in a lane straight in from the gate,
    // until its tub lies abreast of the slewing ring: the bucket then swings over the tub alone, and its cab stays out
    // of the arm's circle. In front of a hole the truck heads the way the machine does, behind one it heads towards it.
    const Vec3 inward = FromTheGate(site);
    const float tubBehind = -Dot(TubOf(truck) - truck.transform().position(), truck.transform().forward());
    const Vec3 spot = ring + left * (kTruckBeside * TrackHalfWidth(machine)) + inward * tubBehind;
    const auto abreast = [&] { return Dot(TubOf(truck) - ring, inward) >= 0; };
    if (TruckIsBeside(truck, machine) && abreast()) return;
    // One that stands on the site already, beside the hole or the machine, backs out of its lane to the gate first.
    if (OnTheSite(truck, site)) BackOutOfTheSite(op, truck);
    const Vec3 laneStart = spot - inward * kLaneRunIn;
    DriveOntoSite(op, truck, site, site.transform().InverseTransformPoint(laneStart));
    DriveThrough(op, truck, {spot}, 0.5f, abreast);
    if (!abreast()) DriveAlong(op, truck, truck.transform().position(), spot, kCreep, abreast);
}

bool TruckIsBeside(const DumpTruck& truck, const Excavator& machine) {
    const Vec3 ring = machine.body->position(), tub = TubOf(truck);
    return FlatDistance(tub, ring) < kBesideAtMost * SizeOf(machine);
}

void LoadIntoTruck(Operator& op, ExcavatorHands& arm, Excavator& machine, DumpTruck& truck) {
    const bool full = TruckIsFull(truck, machine);
    if (full) TipAtTheDump(op, truck);
    if (full || !TruckIsBeside(truck, machine)) {
        const Vec3 ring = machine.body->position(), tub = TubOf(truck);
        Log::Debug("operator: the tub lies {:.1f} m from the slewing ring", FlatDistance(tub, ring));
        BringTruckBeside(op, truck, machine);
        op.SwitchTo(machine);
        arm.Work(true);
    }
    TipIntoTruck(arm, machine, truck);
    Log::Debug("operator: {:.0f} units in the truck", truck.cargo());
}

bool TruckIsFull(const DumpTruck& truck, const Excavator& machine) {
    return truck.cargo() + 0.5f * machine.scoop->capacity >= truck.maxCargo * truck.maxFillRatio;
}

void TipIntoTruck(ExcavatorHands& arm, Excavator& machine, const DumpTruck& truck) {
    const float size = SizeOf(machine);
    const Vec3 ring = machine.body->position(), tub = TubOf(truck), ahead = machine.transform().forward();
    const Vec3 right{ahead.z, 0, -ahead.x};
    // The tub's rim stands nearly as high as a compact machine lifts its teeth: the arm comes in from a far bite, where
    // the boom cannot lift them so high, and the boom goes all the way up before the body slews, or the bucket would
    // shove the truck aside. Reaching out tips the bucket forward, so the arm goes out only over the tub.
    arm.ReachTo(std::min(arm.Reach(), kHighestReach * size));
    arm.LiftHighest();
    arm.SwingTo(Atan2Deg(Dot(tub - ring, right), Dot(tub - ring, ahead)));
    arm.ReachTo(FlatDistance(tub, ring));
    arm.DumpOneLoad(machine.chasisRotation);
}

void TipAtTheDump(Operator& op, DumpTruck& truck) {
    const Ref<DirtFactory> dump = FindFirst<DirtFactory>();
    if (!dump) throw CommandError("the town has no dirt dump");
    op.SwitchTo(truck);
    if (OnTheSite(truck, TrackedSite())) BackOutOfTheSite(op, truck);
    op.Doing("driving to the dump");
    const Vec3 middle = dump->transform().position();
    DriveAlongRoadsTo(op, truck, middle + Normalized(truck.transform().position() - middle) * kDumpApproach);
    // Tail first, so that the dropper behind the tub lies over the dump.
    TurnToFace(op, truck, truck.transform().position() * 2 - middle);
    const Vec3 dropper = truck.dirtDropper ? truck.dirtDropper->transform().position() : truck.transform().position();
    BackUp(op, truck, std::max(0.0f, FlatDistance(dropper, middle) - kDumpEdge));
    if (!DumpTruckHands(op, truck).TipOut()) throw CommandError("the load would not leave the truck at the dump");
}

StepPlayer HaulPlayer() { return PlayHaul; }

} // namespace bw::driver
