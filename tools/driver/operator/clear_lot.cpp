#include "driver/operator/clear_lot.h"

#include "content/town/layout.h"
#include "driver/operator/carrier_way.h"
#include "driver/operator/crane_driving.h"
#include "driver/operator/bed_hands.h"
#include "driver/operator/crane_hands.h"
#include "driver/operator/crane_lifting.h"
#include "driver/operator/driving.h"
#include "driver/operator/excavator_hands.h"
#include "driver/operator/forklift_hands.h"
#include "driver/operator/haul.h"
#include "driver/operator/operator.h"
#include "driver/operator/way_round.h"
#include "driver/world.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/find.h"
#include "game/construction/sites/on_map_area.h"
#include "game/ground/pit/building_ground.h"
#include "game/layers.h"
#include "game/machines/cargo/cargo_container.h"
#include "game/machines/crane/crane.h"
#include "game/machines/excavator/excavator.h"
#include "game/machines/forklift/forklift.h"
#include "game/machines/loose/dragable_object.h"
#include "game/machines/loose/dragable_product.h"
#include "game/machines/trucks/dump_truck.h"
#include "game/session/game_controller.h"
#include "game/vehicles/driving/vehicle_controller.h"
#include "game/vehicles/places/main_base.h"
#include "game/vehicles/places/vehicle_spawnpoints.h"
#include "game/vehicles/vehicle.h"

#include <algorithm>
#include <fmt/format.h>
#include <fmt/ranges.h>
#include <optional>

namespace bw::driver {
namespace {

constexpr float kDirtLeft = 1; ///< Units in a dump truck's tub that are worth a trip to the dump.

} // namespace

const town::Place& Base() {
    for (const town::Place& place : town::Layout::Get().places)
        if (place.kind == town::Place::Kind::Base) return place;
    throw CommandError("the town has no base");
}

namespace {

bool OnTheLot(Vec3 point, const OnMapArea& site) {
    const Vec3 local = site.transform().InverseTransformPoint(point);
    return std::max(std::abs(local.x), std::abs(local.z)) < site.fieldBounds;
}

bool OnTheLot(const Vehicle& vehicle, const OnMapArea& site) { return OnTheLot(vehicle.transform().position(), site); }

/// A tower crane stands where it was put up, and goes with the finished building.
bool IsTowerCrane(const Vehicle& vehicle) {
    const Crane* crane = dynamic_cast<const Crane*>(&vehicle);
    return crane && crane->isStationary;
}

bool Loaded(const Vehicle& vehicle) {
    const Ref<CargoContainer> bed = vehicle.GetInChildren<CargoContainer>(Inactive::Include);
    return bed && !bed->cargoDragableObj.empty();
}

/// The boxes of what stands on the lot besides the machine: the other machines, parked where they worked or waiting
/// with a load, and the goods that lie there. A tower crane's box would take in its jib, high over everything.
std::vector<Bounds> StandingAbout(const OnMapArea& site, const Vehicle& self) {
    std::vector<Bounds> around;
    for (const Ref<Vehicle> other : Session().ownedVehicles)
        if (other && other.get() != &self && OnTheLot(*other, site) && !IsTowerCrane(*other))
            around.push_back(WorldBounds(other->object()));
    for (const Ref<DragableObject> piece : FindAll<DragableObject>())
        if (!piece->connectedVehicle && OnTheLot(piece->transform().position(), site))
            around.push_back(WorldBounds(piece->object()));
    return around;
}

/// The holes dug in the lot as a driver sees them from the cab: where its ground lies well below the lot's surface. A
/// box for each pit, round all of its ground that lies so low, which takes in the rim that a wide bucket cut back
/// beyond the hole's outline, and whatever has been built down in it.
std::vector<Bounds> HolesIn(const OnMapArea& site) {
    constexpr float kDeep = 0.4f; ///< Metres below the surface into which a wheel or a track drops.
    std::vector<Bounds> holes;
    for (const Ref<BuildingGround> pit : FindAll<BuildingGround>()) {
        std::optional<Bounds> hole;
        const float surface = pit->transform().position().y;
        for (int vertex = 0; vertex < pit->vertexCount(); ++vertex) {
            const Vec3 at = pit->WorldVertex(vertex);
            if (at.y > surface - kDeep || !OnTheLot(at, site)) continue;
            if (hole) hole->Encapsulate(at);
            else hole = Bounds{at, {}};
        }
        if (hole) holes.push_back(*hole);
    }
    return holes;
}

/// A machine that worked at a hole's edge facing it, as an excavator does, backs away from it before it turns for the
/// gate: its tracks stand on the crumbling rim, and its corners would swing out over the hole as it turned on the spot.
void BackOffTheHoles(Operator& op, Vehicle& vehicle, const std::vector<Bounds>& holes) {
    constexpr float kAhead = 60; ///< Degrees off its heading within which a hole lies before it.
    const Bounds self = WorldBounds(vehicle.object());
    // What its corners sweep as it turns about its middle.
    const float turningRoom = std::hypot(self.extents.x, self.extents.z);
    for (const Bounds& hole : holes) {
        const Vec3 at = vehicle.transform().position(), edge = hole.ClosestPoint(at);
        const float room = FlatDistance(at, edge);
        if (room > 0 && room < turningRoom && std::abs(BearingTo(vehicle, edge)) < kAhead)
            BackUp(op, vehicle, turningRoom - room, HeldUp(vehicle));
    }
}

/// What a player does before driving off: the arm folded, the work mode left.
void MakeReadyForTheRoad(Operator& op, Vehicle& vehicle, const OnMapArea& site) {
    if (Excavator* machine = dynamic_cast<Excavator*>(&vehicle); machine && machine->scoop) {
        // The arm up and straight ahead first, so that the bucket catches on nothing as the machine turns.
        ExcavatorHands(op, *machine, site.transform().position().y).FoldForDriving();
    } else if (vehicle.GetInChildren<CargoContainer>(Inactive::Include)) {
        // A bed left open where it was unloaded drags its panels along the ground and holds the truck where it stands.
        BedHands bed(op, vehicle);
        if (bed.IsOpen()) bed.SetOpen(false);
    } else if (vehicle.isWorking) {
        op.hands.Press("Space");
        op.WaitUntil([&] { return !vehicle.isWorking; }, 3);
    }
}

Vec3 GateOutside(const OnMapArea& site) { return site.transform().TransformPoint({0, 0, site.fieldBounds + 8}); }

/// Whether an enabled solid collider of a vehicle or a loose piece meets the box, as one that takes a bay does.
bool Meets(const Object& thing, const Bounds& box) {
    return std::ranges::any_of(thing.GetAllInChildren<Collider>(), [&](const Ref<Collider>& collider) {
        return collider->activeAndEnabled() && !collider->isTrigger() && collider->bounds().Intersects(box);
    });
}

/// What stands in or reaches into each of the base's bays, by name, for a driver told that none is free.
std::string WhatStandsInTheBays(const MainBase& yard) {
    RefList<Object> standing;
    for (const Ref<Vehicle> vehicle : Session().vehiclesList)
        if (vehicle) standing.push_back(&vehicle->object());
    for (const Ref<DragableProduct> piece : Session().productsList)
        if (piece) standing.push_back(&piece->object());
    std::string told;
    int number = 0;
    for (const Ref<Transform> bay : yard.vsp ? yard.vsp->vehiclesSpawnPoints : RefList<Transform>{}) {
        ++number;
        if (!bay) continue;
        Bounds box{bay->position(), {}};
        for (const float x : {-0.5f, 0.5f})
            for (const float z : {-0.5f, 0.5f}) box.Encapsulate(bay->TransformPoint({x, 0.5f, z}));
        std::vector<std::string> names;
        for (const Ref<Object> thing : standing)
            if (Meets(*thing, box)) names.push_back(thing->name);
        told +=
            fmt::format("; bay {}: {}", number, names.empty() ? "nothing" : fmt::format("{}", fmt::join(names, ", ")));
    }
    return told;
}

Ref<Transform> FreeBay() {
    const Ref<MainBase> yard = FindFirst<MainBase>();
    const Ref<Transform> bay = yard ? yard->GetVehicleSpawnPoint() : nullptr;
    if (!bay) throw CommandError("the base has no free parking bay" + (yard ? WhatStandsInTheBays(*yard) : ""));
    return bay;
}

/// From a place by the road, such as outside the lot's gate, along the roads into the base, to the open ground inside
/// its gate.
std::vector<Vec3> RoadIntoTheBase(Vec3 from) {
    const town::Place& base = Base();
    const Vec3 baseOutside = base.ToWorld({0, 0, base.size.y / 2 + 6});
    std::vector<Vec3> way{from};
    std::ranges::copy(RoadRoute(from, baseOutside), std::back_inserter(way));
    way.push_back(baseOutside);
    way.push_back(base.ToWorld({0, 0, base.size.y / 2 - 6}));
    return way;
}

} // namespace

/// The base's ground within its fence and in its gate, clear of what stands on it: the machines parked there and its
/// buildings.
DrivingRoom BaseRoom(const Vehicle& driven) {
    // Its wheels keep off the fence, which the room's edge stands for; a bay at the end of a row lies beside it.
    constexpr float kFenceRoom = 0.5f, kHeight = 10, kGateHalfWidth = 6, kOutOfTheGate = 12; // Metres.
    const town::Place& base = Base();
    const Vec3 middle = base.ToWorld({}).WithY(town::kGroundHeight + kHeight / 2 + 0.3f);
    const LayerMask solid = LayerMask::All().Without({layers::kGround, layers::kTrafficOutline, layers::kTraffic});
    const Vec2 within = base.size / 2 - Vec2{1, 1};
    DrivingRoom room;
    for (const Ref<Collider>& collider : Physics::OverlapBox({middle, Quat::Yaw(base.yaw)},
                                                             {within.x, kHeight / 2, within.y}, solid,
                                                             Triggers::Ignore))
        if (collider && collider->GetInParents<Vehicle>().get() != &driven) room.around.push_back(collider->bounds());
    room.drivable = [&base](Vec3 point) {
        const Vec3 local = base.ToLocal(point);
        const Vec2 inner = base.size / 2 - Vec2{kFenceRoom, kFenceRoom};
        const bool inTheGate = std::abs(local.x) < kGateHalfWidth && local.z < base.size.y / 2 + kOutOfTheGate;
        return std::abs(local.x) < inner.x && local.z > -inner.y && (local.z < inner.y || inTheGate);
    };
    return room;
}

namespace {

/// From a place by the road along the roads to the parking bay, which it drives into from the base's open middle. Left
/// anywhere else in the base, a machine would stand in the way of the others' comings and goings.
std::vector<Vec3> RoadHome(Vec3 from, const Transform& bay) {
    const town::Place& base = Base();
    std::vector<Vec3> way = RoadIntoTheBase(from);
    const Vec3 inBase = base.ToLocal(bay.position());
    const float approach = base.ToLocal(InFrontOfBay(base, bay)).z;
    // Down the gate's lane into the open middle first, and only there across to the bay: a straight line from the
    // gate to a bay's approach would cut through the row of bays between the gate and the middle, and whatever is
    // parked in them.
    way.push_back(base.ToWorld({0, 0, approach}));
    way.push_back(base.ToWorld({inBase.x, 0, approach}));
    way.push_back(base.ToWorld({inBase.x, 0, inBase.z}));
    return way;
}

/// Into its bay as a driver brings a long truck in, backing where it must: a bay at the end of a row leaves it no room
/// to come round into it from the lane, and driven down the lane it comes to stand across its neighbours' bays.
void ParkTheCrane(Operator& op, Crane& crane, const Transform& bay) {
    CraneHands(op, crane).Work(false);
    ParkInBay(op, crane, bay);
}

/// Whether every corner of the machine's body stands within the bay's lines.
bool WithinTheLines(const Vehicle& vehicle, const Transform& bay) {
    const CarrierShape shape = ShapeOf(vehicle, 0);
    const Transform& body = vehicle.transform();
    const Vec3 along = bay.forward(), across = bay.right();
    for (const float end : {-shape.behind, shape.ahead})
        for (const float side : {-shape.halfWidth, shape.halfWidth}) {
            const Vec3 corner = body.position() + body.forward() * end + body.right() * side - bay.position();
            if (std::abs(Dot(corner, across)) > bay.localScale().x / 2 ||
                std::abs(Dot(corner, along)) > bay.localScale().z / 2)
                return false;
        }
    return true;
}

/// A machine on wheels, come round into its bay from the lane, may stand in it askew or to one side, an end over the
/// line: the base counts the bay beside it taken then, and the last machine home finds none free. It straightens in the
/// bay as a driver does, pulling out and coming in again. One on tracks turns on the spot, and comes in square. The
/// forklift, short and steered by its rear wheels, which a way planned for the others does not follow, stays as it
/// stands where it is within the bay's lines.
void SquareInTheBay(Operator& op, Vehicle& vehicle, const Transform& bay) {
    if (dynamic_cast<Forklift*>(&vehicle) && WithinTheLines(vehicle, bay)) return;
    if (vehicle.controller && !vehicle.controller->isCaterpillarTrack) ParkInBay(op, vehicle, bay);
}

/// Out through the lot's gate and home. The mobile crane, too long to turn where it worked, leaves by a planned way,
/// backing where it must.
void DriveHome(Operator& op, Vehicle& vehicle, const OnMapArea& site) {
    if (Crane* crane = dynamic_cast<Crane*>(&vehicle)) {
        CraneHands arm(op, *crane);
        const auto offAndHome = [&] {
            if (!DriveCraneOffTheSite(op, *crane, arm, site)) return false;
            op.Doing("driving the " + vehicle.object().name + " back to the base");
            const Ref<Transform> bay = FreeBay();
            DriveCarrierThrough(op, vehicle, RoadIntoTheBase(GateOutside(site)));
            ParkTheCrane(op, *crane, *bay);
            return true;
        };
        if (offAndHome()) return;
        // Hemmed in by what it set, it backs out straight the way that it drove in, as far as it can, and looks for
        // a way out again from there: driven home as a short truck is, it would turn too wide for its bay and be left
        // across the row, in the way of the machines parked beside it.
        constexpr float kCraneBacksOut = 12; ///< Metres.
        op.Doing("backing the " + vehicle.object().name + " out of its place");
        BackUp(op, vehicle, kCraneBacksOut, HeldUp(vehicle));
        if (offAndHome()) return;
    }
    // A dump truck that still carries dirt, as one does whose haul the dump counted done before its last load came,
    // tips it at the dump on its way: parked loaded, it would carry the load into the next job.
    if (DumpTruck* truck = dynamic_cast<DumpTruck*>(&vehicle); truck && truck->cargo() >= kDirtLeft) {
        TipAtTheDump(op, *truck);
        op.Doing("driving the " + vehicle.object().name + " from the dump back to the base");
        const Ref<Transform> bay = FreeBay();
        DriveThrough(op, vehicle, RoadHome(vehicle.transform().position(), *bay), 1.5f);
        SquareInTheBay(op, vehicle, *bay);
        return;
    }
    op.Doing("driving the " + vehicle.object().name + " off the lot, back to the base");
    const Transform& lot = site.transform();
    const Vec3 gateInside = lot.TransformPoint({0, 0, site.fieldBounds - 4});
    std::vector<Vec3> way{gateInside};
    // The crane, backed out of its place, by the lane only into the base, and from there into its bay by its own way.
    Crane* crane = dynamic_cast<Crane*>(&vehicle);
    const Ref<Transform> bay = FreeBay();
    std::ranges::copy(crane ? RoadIntoTheBase(GateOutside(site)) : RoadHome(GateOutside(site), *bay),
                      std::back_inserter(way));
    const std::vector<Bounds> holes = HolesIn(site);
    BackOffTheHoles(op, vehicle, holes);
    // A truck that faces into the lot, where what has been built and the other machines leave it no room to come
    // round, backs out the way that it came in, towards the gate, and turns there.
    constexpr float kRoomToTurn = 7; ///< Metres from the fence to the middle of a truck that turns by the gate.
    const float fromGate = site.fieldBounds - kRoomToTurn - lot.InverseTransformPoint(vehicle.transform().position()).z;
    // The dump truck too: turned beside a cellar left open, it would come round into it.
    const bool truck = vehicle.GetInChildren<CargoContainer>(Inactive::Include) || dynamic_cast<DumpTruck*>(&vehicle);
    if (truck && std::abs(BearingTo(vehicle, gateInside)) > 120 && fromGate > 0)
        BackUp(op, vehicle, fromGate);
    // Round whatever stands between it and the gate, such as a truck waiting in the zone with its load, which a machine
    // driven straight at the gate would shove aside; and round a hole left open, such as a cellar, which it would
    // drive into.
    constexpr float kClearance = 2.5f; ///< Metres from its middle line to what it passes.
    const float inside = site.fieldBounds - kClearance;
    const auto drivable = [&](Vec3 point) {
        const Vec3 local = lot.InverseTransformPoint(point);
        return std::max(std::abs(local.x), std::abs(local.z)) < inside;
    };
    if (auto* forklift = dynamic_cast<Forklift*>(&vehicle)) {
        // Steered by its rear wheels, and left close beside the truck that it unloaded, it comes round to the gate as
        // it came in from there, backing and filling, and so faces out through it.
        ForkliftHands(op, *forklift).DriveThrough({gateInside}, drivable);
        way.erase(way.begin());
    } else {
        std::vector<Bounds> around = StandingAbout(site, vehicle);
        std::ranges::copy(holes, std::back_inserter(around));
        const std::vector<Vec3> round =
            WayRound(vehicle.transform().position(), gateInside, around, kClearance, drivable);
        way.insert(way.begin(), round.begin(), round.end());
    }
    TurnToFace(op, vehicle, way.front(), 10);
    DriveThrough(op, vehicle, way, 1.5f);
    if (crane) ParkTheCrane(op, *crane, *bay);
    else SquareInTheBay(op, vehicle, *bay);
}

} // namespace

RefList<Vehicle> MachinesOnTheLot(const OnMapArea& site, const Vehicle* keep, bool keepLoaded) {
    RefList<Vehicle> machines;
    for (const Ref<Vehicle> vehicle : Session().ownedVehicles)
        if (vehicle && vehicle.get() != keep && vehicle->isAvailable && OnTheLot(*vehicle, site) &&
            !(keepLoaded && Loaded(*vehicle)) && !IsTowerCrane(*vehicle))
            machines.push_back(vehicle);
    const Vec3 gate = site.transform().TransformPoint({0, 0, site.fieldBounds});
    std::ranges::sort(machines, {}, [&](const Ref<Vehicle>& vehicle) { return PlanDistance(*vehicle, gate); });
    return machines;
}

void DriveMachinesOffTheLot(Operator& op, const OnMapArea& site, const Vehicle* keep, bool keepLoaded) {
    for (const Ref<Vehicle>& vehicle : MachinesOnTheLot(site, keep, keepLoaded)) {
        if (!vehicle) continue;
        op.SwitchTo(*vehicle);
        MakeReadyForTheRoad(op, *vehicle, site);
        DriveHome(op, *vehicle, site);
    }
}

} // namespace bw::driver
