#include "content/town/layout.h"
#include "driver/operator/bed_hands.h"
#include "driver/operator/clear_lot.h"
#include "driver/operator/delivery.h"
#include "driver/operator/driving.h"
#include "driver/operator/forklift_hands.h"
#include "driver/operator/operator.h"
#include "driver/operator/store_hands.h"
#include "driver/world.h"
#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/scene/find.h"
#include "game/construction/building/building.h"
#include "game/construction/catalogue/construction_task.h"
#include "game/construction/catalogue/product.h"
#include "game/construction/sites/on_map_area.h"
#include "game/construction/stores/place.h"
#include "game/construction/stores/store_borders.h"
#include "game/construction/tasks/product_delivery_task.h"
#include "game/machines/cargo/cargo_container.h"
#include "game/machines/forklift/fork_trigger.h"
#include "game/machines/forklift/forklift.h"
#include "game/machines/loose/dragable_product.h"
#include "game/session/game_controller.h"
#include "game/session/records/placed_object_data.h"
#include "game/session/records/profile.h"
#include "game/vehicles/driving/vehicle_standard_input.h"
#include "game/vehicles/vehicle.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <tuple>

namespace bw::driver {
namespace {

constexpr float kSettleSeconds = 20; ///< For sent pieces to be laid out in the zone and counted.

/// The product's units that the zone still lacks.
int Missing(const ProductDeliveryTask& zone, int index) {
    const auto at = std::size_t(index);
    if (at >= zone.requiredAmount.size() || at >= zone.deliveredAmount.size()) return 0;
    return std::max(0, zone.requiredAmount[at] - zone.deliveredAmount[at]);
}

bool AllDelivered(const ProductDeliveryTask& zone) {
    for (int i = 0; i < Count(zone.products); ++i)
        if (Missing(zone, i) > 0) return false;
    return true;
}

const ProductsStore& StoreOf(const ProductDeliveryTask& zone) {
    const Ref<ProductsStore> store = zone.taskAsset && zone.taskAsset->productSource ? zone.taskAsset->productSource
                                                                                     : zone.store;
    if (!store) throw CommandError("the delivery names no store");
    return *store;
}

const OnMapArea& SiteOf(const ProductDeliveryTask& zone) {
    const Ref<OnMapArea> site = zone.GetInParents<OnMapArea>(Inactive::Include);
    return site ? *site : TrackedSite();
}

/// The company's truck with a bed, if it has one.
Ref<Vehicle> BedTruck() {
    for (const char* category : {"Flatbed", "Delivery Truck"})
        for (const Ref<Vehicle> vehicle : Session().ownedVehicles)
            if (vehicle && vehicle->isAvailable && vehicle->GetInChildren<CargoContainer>(Inactive::Include) &&
                vehicle->vehicleObject && vehicle->vehicleObject->vehicleType &&
                vehicle->vehicleObject->vehicleType->categoryName == category)
                return vehicle;
    return nullptr;
}

void PlayDelivery(Operator& op, Building& building) {
    const Ref<ProductDeliveryTask> zone = building.CurrentWork().As<ProductDeliveryTask>();
    if (!zone) throw CommandError("the step has no delivery zone");
    if (BedTruck()) DeliverByHand(op, *zone);
    else DeliverPaid(op, *zone);
}

/// The yard of a store, where its pieces wait and its forklift works.
struct Yard {
    Place& place;
    const town::Place& plan;
    Forklift& forklift;

    static Yard Of(const ProductsStore& store) {
        for (const Ref<Place> place : FindAll<Place>(Inactive::Include)) {
            if (place->productsStore != &store) continue;
            const Ref<StoreBorders> borders = place->GetInChildren<StoreBorders>(Inactive::Include);
            const Ref<Forklift> forklift = borders ? borders->rentalVehicle.As<Forklift>() : nullptr;
            if (!forklift || !place->object().parent()) throw CommandError("the yard of the store has no forklift");
            return {*place, town::Layout::Get().PlaceNamed(place->object().parent()->name), *forklift};
        }
        throw CommandError("the store has no yard");
    }

    /// The yard that the point lies in, if any.
    static std::optional<Yard> Holding(Vec3 point) {
        for (const Ref<Place> place : FindAll<Place>(Inactive::Include)) {
            if (!place->productsStore || !place->object().parent()) continue;
            const town::Place& plan = town::Layout::Get().PlaceNamed(place->object().parent()->name);
            if (plan.Contains(point)) return Of(*place->productsStore);
        }
        return std::nullopt;
    }

    const Transform& frame() const { return place.transform(); }
    Vec3 Local(Vec3 world) const { return frame().InverseTransformPoint(world); }
    Vec3 World(Vec3 local) const { return frame().TransformPoint(local); }
};

/// The pieces that wait at the yard for this zone: what was bought there, or a contract's own supplies.
RefList<DragableProduct> Waiting(const ProductDeliveryTask& zone, const Yard& yard) {
    const Ref<PlotObject> site = SiteOf(zone).plotObj;
    RefList<DragableProduct> waiting;
    for (const Ref<DragableProduct> piece : FindAll<DragableProduct>()) {
        const int index = zone.GetProductIndex(piece->product);
        if (index < 0 || piece->used || piece->connectedVehicle || !yard.plan.Contains(piece->transform().position()))
            continue;
        if (zone.spawnInStore ? piece->plotObj == site : !piece->plotObj) waiting.push_back(piece);
    }
    return waiting;
}

int CountOf(const RefList<DragableProduct>& pieces, const Ref<Product>& product) {
    return int(std::ranges::count_if(pieces, [&](const Ref<DragableProduct>& piece) { return piece->product == product; }));
}

/// The product's units that the company has bought and that wait at the store for room in a yard: a yard lays out
/// no more pieces of a kind than it has spots for them, and lays out the next as one is fetched.
int WaitingForRoom(const Product& product) {
    int units = 0;
    for (const std::shared_ptr<ProductData>& stock : Company().products)
        if (stock && stock->product == &product && stock->location == ProductData::ProductLocation::STORE)
            units += std::max(0, stock->amount);
    return units;
}

/// Buys at the store whatever the zone lacks beyond what waits at the yard already, laid out or not.
void BuyWhatIsMissing(Operator& op, ProductDeliveryTask& zone, const Yard& yard) {
    if (zone.spawnInStore) return; // A contract's supplies are given.
    const RefList<DragableProduct> waiting = Waiting(zone, yard);
    StoreHands store(op);
    for (int i = 0; i < Count(zone.products); ++i) {
        const Ref<Product> product = zone.products[std::size_t(i)];
        if (!product) continue;
        const int lacking = Missing(zone, i) - CountOf(waiting, product) - WaitingForRoom(*product);
        Log::Debug("operator: the zone lacks {} {}, {} of it wait at the yard and {} at the store", Missing(zone, i),
                   product->name, CountOf(waiting, product), WaitingForRoom(*product));
        if (lacking > 0) store.BuyToPickUp(StoreOf(zone), *product, lacking);
    }
    op.Doing("waiting for the purchase to be laid out at the yard");
    op.WaitUntil([&] { return !Waiting(zone, yard).empty(); }, 10);
}

/// Drives the truck in at the gate and straight on down the yard's middle, where it stops side on to the row of
/// waiting pieces and some way short of it: a long truck needs no turn in there, and the forklift has room.
template <class Piece>
void ParkAtYard(Operator& op, Vehicle& truck, const Yard& yard, const RefList<Piece>& pieces) {
    constexpr float kRowGap = 12; // Metres from the pieces' row to the truck's middle.
    float rowZ = 0;
    for (const auto& piece : pieces) rowZ += yard.Local(piece->transform().position()).z;
    rowZ /= float(pieces.size());
    const float gateZ = yard.plan.size.y / 2;
    op.Doing("driving the " + truck.object().name + " to the yard");
    if (!yard.plan.Contains(truck.transform().position())) DriveAlongRoadsTo(op, truck, yard.World({0, 0, gateZ + 8}));
    // Into the gate, and then along the yard's middle as along a lane, so that it stands straight by the row.
    constexpr float kInSpeed = 3; // Metres a second.
    DriveThrough(op, truck, {yard.World({0, 0, gateZ + 6})}, 1.5f);
    DriveAlong(op, truck, yard.World({0, 0, gateZ + 6}), yard.World({0, 0, rowZ - kRowGap}), kInSpeed);
}

/// Backs up the yard's middle, turns round in its open ground, and leaves by the gate.
void LeaveYard(Operator& op, Vehicle& truck, const Yard& yard) {
    op.Doing("driving the " + truck.object().name + " out of the yard");
    constexpr float kBackUp = 10;
    BackUp(op, truck, kBackUp);
    const float z = yard.Local(truck.transform().position()).z, gateZ = yard.plan.size.y / 2;
    const auto at = [&](float x, float dz) { return yard.World({x, 0, z + dz}); };
    DriveThrough(op, truck,
                 {at(3, -5), at(9, -6), at(14, -2), at(12.5f, 5), yard.World({6, 0, gateZ - 5}),
                  yard.World({0, 0, gateZ + 8})});
}

/// Where the forks set the piece down on the bed: side by side along it, each entered from the side that faces the
/// yard's row.
struct BedPlace {
    Vec3 at, along;
};

BedPlace PlaceOnBed(const BedHands& bed, const DragableObject& piece, Vec3 from, float alongShare) {
    const Transform& origin = *bed.bed().packingOrigin;
    const float width = bed.bed().packingSpace.x;
    const float nearSide = Dot(from - origin.position(), origin.right()) > width / 2 ? 1.0f : 0.0f;
    const float depth = std::min(piece.GetPackingSizeX(), piece.GetPackingSizeY());
    // Deep enough that the forklift stays clear of the truck's side.
    const float inset = std::min(0.5f, (depth / 2 + 0.45f) / width);
    const float across = nearSide > 0 ? 1 - inset : inset;
    const Vec3 at = bed.OnFloor(across, alongShare);
    return {at, origin.right() * (nearSide > 0 ? -1.0f : 1.0f)};
}

/// Metres from a fence within which the forklift's way round keeps no corners.
constexpr float kFromTheFence = 2.5f;

constexpr float kGapOnBed = 0.3f; ///< Metres between pieces side by side along a bed, for the forks' play.
constexpr float kRowGap = 0.5f;   ///< Metres between a truck's load and a row set down ahead of it.

/// How many of the pieces fit side by side along the bed, in slots as long as the longest of them.
int SlotsOnBed(const BedHands& bed, const RefList<DragableProduct>& pieces) {
    float longest = 0;
    for (const Ref<DragableProduct>& piece : pieces)
        longest = std::max({longest, piece->GetPackingSizeX(), piece->GetPackingSizeY()});
    return std::max(1, int(bed.bed().packingSpace.y / (longest + kGapOnBed)));
}

/// Where pieces of different lengths lie side by side along the bed, each by its own length, as shares of the bed's
/// length from its rear: for as many of them, in order, as fit, the row in the bed's middle.
std::vector<float> RowAlongBed(const BedHands& bed, const RefList<DragableObject>& pieces) {
    const float room = bed.bed().packingSpace.y;
    std::vector<float> middles;
    float used = -kGapOnBed;
    for (const Ref<DragableObject>& piece : pieces) {
        const float length = std::max(piece->GetPackingSizeX(), piece->GetPackingSizeY());
        if (!middles.empty() && used + kGapOnBed + length > room) break;
        middles.push_back(used + kGapOnBed + length / 2);
        used += kGapOnBed + length;
    }
    const float spare = std::max(0.0f, room - used) / 2;
    for (float& middle : middles) middle = (middle + spare) / room;
    return middles;
}

/// How far a box of these sizes along its frame's right and forward reaches along the direction, end to end.
float ReachAlong(const Transform& frame, float right, float forward, Vec3 along) {
    return std::abs(Dot(along, frame.right())) * right + std::abs(Dot(along, frame.forward())) * forward;
}

/// From where to where the pieces reach along the direction, by their footprints as they lie, in metres of the world
/// along it.
std::pair<float, float> SpanAlong(const RefList<DragableObject>& pieces, Vec3 along) {
    float from = kInfinity, to = -kInfinity;
    for (const Ref<DragableObject>& piece : pieces) {
        if (!piece) continue;
        const Transform& frame = piece->transform();
        const float middle = Dot(frame.position(), along);
        const float half = ReachAlong(frame, piece->GetPackingSizeX(), piece->GetPackingSizeY(), along) / 2;
        from = std::min(from, middle - half);
        to = std::max(to, middle + half);
    }
    return {from, to};
}

/// Of the bed's length that the piece takes, the forks' play included.
float LengthOnBed(const DragableObject& piece) {
    return std::max(piece.GetPackingSizeX(), piece.GetPackingSizeY()) + kGapOnBed;
}

/// A load as the forks set it on the bed: a row of stacks one behind the other along the bed, each of one product, at
/// most two high, and at the side of the bed that its pieces come from. The forks reach only a little way in from
/// either side; a bed that opens at the site lays its load out over the whole floor, so a row holds what a trip
/// carries. Pieces go on top of others only where the row is too short for all of them side by side.
struct BedRow {
    struct Stack {
        float from, length; ///< Metres along the bed, from its rear, and its length there.
        bool side;          ///< Of the truck, that its pieces lie on.
        RefList<DragableProduct> pieces; ///< From the bottom up.
    };
    std::vector<Stack> stacks;

    /// Of the pieces, in the order given, as many as the row takes; the others wait for another trip. `sideOf` tells
    /// the side of the truck that a point lies on.
    static BedRow Of(const RefList<DragableProduct>& pieces, float rowLength,
                     const std::function<bool(Vec3)>& sideOf) {
        BedRow row;
        float used = 0;
        for (const Ref<DragableProduct>& piece : pieces) {
            const bool side = sideOf(piece->transform().position());
            const auto half = std::ranges::find_if(row.stacks, [&](const Stack& stack) {
                return stack.pieces.size() == 1 && stack.side == side && stack.pieces.front()->product == piece->product;
            });
            if (half != row.stacks.end()) half->pieces.push_back(piece);
            else if (const float length = LengthOnBed(*piece); used + length <= rowLength) {
                row.stacks.push_back({0, length, side, {piece}});
                used += length;
            }
        }
        // Then side by side again, as far as the row allows.
        for (std::size_t i = 0; i < row.stacks.size(); ++i)
            if (Stack& stack = row.stacks[i]; stack.pieces.size() == 2 && used + stack.length <= rowLength) {
                const Stack single{0, stack.length, stack.side, {stack.pieces.back()}};
                stack.pieces.pop_back();
                used += single.length;
                row.stacks.insert(row.stacks.begin() + std::ptrdiff_t(i) + 1, single);
            }
        // The row lies in the middle of the bed's length.
        float from = (rowLength - used) / 2;
        for (Stack& stack : row.stacks) {
            stack.from = from;
            from += stack.length;
        }
        return row;
    }
};

/// Takes the forklift from beside the truck round behind its bed to its other side, from where it makes for the pieces
/// there: a straight way from one side to the other would go through the truck.
void RoundTheBed(Operator& op, ForkliftHands& forks, const Vehicle& forklift, const BedHands& bed,
                 const std::function<bool(Vec3)>& drivable) {
    // Metres from the bed's rear edge, and from its middle line: to the far side well out, where it has room to turn
    // to whichever piece it fetches next.
    constexpr float kBehind = 5, kAside = 4, kOut = 7;
    const Vec3 rear = bed.OnFloor(0.5f, 0), back = -bed.bed().packingOrigin->forward();
    const Vec3 offset = forklift.transform().position() - rear, right = bed.bed().packingOrigin->right();
    const Vec3 across = right * (Dot(offset, right) > 0 ? 1.0f : -1.0f); // Towards the side where it stands.
    // Already behind the bed, where the pieces lie too, its way to them is clear.
    if (Dot(offset, back) > kBehind / 2) return;
    // A row of pieces may lie across its way some metres behind the truck: it keeps to the middle of the gap.
    float gap = 2 * kBehind;
    for (const Ref<DragableProduct>& piece : FindAll<DragableProduct>()) {
        if (piece->connectedVehicle) continue;
        const Vec3 at = piece->transform().position() - rear;
        const float reach = std::max(piece->GetPackingSizeX(), piece->GetPackingSizeY()) / 2;
        if (Dot(at, back) > 0 && std::abs(Dot(at, right)) < kOut + 2 + reach)
            gap = std::min(gap, Dot(at, back) - reach);
    }
    const float behind = gap / 2;
    op.Doing("driving the forklift round behind the truck");
    forks.DriveThrough({rear + back * behind + across * kAside, rear + back * behind - across * kOut}, drivable);
}

/// The top of the piece's solid parts, where another is set on it.
float TopOf(const DragableObject& piece) {
    float top = -kInfinity;
    for (const Ref<Collider>& collider : piece.colliders)
        if (collider && !collider->isTrigger()) top = std::max(top, collider->bounds().max().y);
    return top;
}

/// Drives onto the site and stops with the load's middle over the point, in the site's frame.
void DriveLoadOnto(Operator& op, Vehicle& truck, const OnMapArea& site, Vec3 target) {
    const BedHands bed(op, truck);
    // The bed packs its load from one end, so it is the load's middle that goes over the point.
    Vec3 load = bed.OnFloor(0.5f, 0.5f);
    if (const RefList<DragableObject>& pieces = bed.bed().cargoDragableObj; !pieces.empty()) {
        load = {};
        for (const Ref<DragableObject>& piece : pieces) load += piece->transform().position() / float(pieces.size());
    }
    const float behind = Dot(load - truck.transform().position(), truck.transform().forward());
    // It comes in from the gate, along the site's -z.
    target.z += behind;
    target.y = 0;
    DriveOntoSite(op, truck, site, target);
}

/// Where the load's middle goes in the zone, in the site's frame: over its middle; or, on a delivery of more than one
/// trip to a zone that holds another row of its pieces ahead of the load, at its end by the gate, so that what the
/// forks take off the bed goes into that row, beside the cab, and the bed's sides stay clear for the next trip.
Vec3 LoadPlaceIn(const ProductDeliveryTask& zone, const OnMapArea& site, const BedHands& bed, bool moreTrips) {
    Vec3 middle = site.transform().InverseTransformPoint(zone.transform().position());
    const Ref<BoxCollider> box = zone.Get<BoxCollider>();
    const RefList<DragableObject>& load = bed.bed().cargoDragableObj;
    if (!moreTrips || !box || load.empty()) return middle;
    // The truck comes in from the gate, along the zone's own z as along the site's, and its load lies along its bed.
    const float depth = box->size().z;
    const auto [from, to] = SpanAlong(load, bed.bed().packingOrigin->forward());
    float longest = 0;
    for (const Ref<DragableObject>& piece : load)
        if (piece) longest = std::max({longest, piece->GetPackingSizeX(), piece->GetPackingSizeY()});
    // The row needs its gap from the load as well, but the truck stops only roughly where it makes for.
    if (depth - (to - from) >= longest) middle.z += (depth - (to - from)) / 2;
    return middle;
}

/// Whether the load brings all that the zone still lacks.
bool Completes(const ProductDeliveryTask& zone, const RefList<DragableObject>& load) {
    RefList<DragableProduct> pieces;
    for (const Ref<DragableObject>& piece : load)
        if (const Ref<DragableProduct> product = piece.As<DragableProduct>()) pieces.push_back(product);
    for (int i = 0; i < Count(zone.products); ++i)
        if (Missing(zone, i) > CountOf(pieces, zone.products[std::size_t(i)])) return false;
    return true;
}

/// Whether the zone counts every piece of the load.
bool AllCounted(const ProductDeliveryTask& zone, const RefList<DragableObject>& load) {
    return std::ranges::all_of(load, [&](const Ref<DragableObject>& piece) {
        const Ref<DragableProduct> product = piece.As<DragableProduct>();
        return !product || Contains(zone.setOfProducts, product);
    });
}

/// Backs the truck off the site the way that it came in, when it stands on it: what has been set down stands ahead of
/// it and beside it.
void BackOffTheSite(Operator& op, Vehicle& truck, const OnMapArea& site) {
    const Vec3 onSite = site.transform().InverseTransformPoint(truck.transform().position());
    if (std::abs(onSite.x) < site.fieldBounds && std::abs(onSite.z) < site.fieldBounds)
        BackUp(op, truck, site.fieldBounds - onSite.z);
}

/// The company's own forklift, which it brings to a site to take loads off the beds there.
Ref<Forklift> OwnForklift() {
    for (const Ref<Vehicle> vehicle : Session().ownedVehicles)
        if (const Ref<Forklift> forklift = vehicle.As<Forklift>(); forklift && forklift->isAvailable) return forklift;
    return nullptr;
}

/// The floor that the piece lies on, under its middle: the undersides of its lowest parts, each at its own middle, on
/// average. On a pitched bed the lowest corner of a long bundle lies well below the floor where the forks go in under
/// its middle, and forks lowered to that corner run into the bed's edge.
float BottomOf(const DragableObject& piece) {
    constexpr float kSameLevel = 0.01f; // Metres, in the piece's own frame.
    float level = kInfinity, sum = 0;
    int feet = 0;
    for (const Ref<Collider>& collider : piece.colliders) {
        const Ref<BoxCollider> box = collider.As<BoxCollider>();
        if (!box || box->isTrigger()) continue;
        const Vec3 underside = box->transform().TransformPoint(box->center() - Vec3{0, box->size().y / 2, 0});
        const float local = piece.transform().InverseTransformPoint(underside).y;
        if (local < level - kSameLevel) {
            level = local;
            sum = 0;
            feet = 0;
        }
        if (local < level + kSameLevel) {
            sum += underside.y;
            ++feet;
        }
    }
    if (feet > 0) return sum / float(feet);
    float bottom = kInfinity;
    for (const Ref<Collider>& collider : piece.colliders)
        if (collider && !collider->isTrigger()) bottom = std::min(bottom, collider->bounds().min().y);
    return bottom;
}

/// The way that the forks go in under a piece on the open bed: square to its pockets, from the side of the bed that it
/// lies nearer, towards the bed's middle line. Pockets that face the cab and the tail lie beyond the forks' reach from
/// beside the bed.
Vec3 InFromTheSide(const BedHands& bed, const DragableObject& piece) {
    constexpr float kSquare = 0.7f; // Of the pockets' way along the bed's width: within some 45 degrees of it.
    const Vec3 right = bed.bed().packingOrigin->right(), pockets = PocketAxis(piece);
    const float across = Dot(pockets, right);
    if (std::abs(across) < kSquare)
        throw CommandError(fmt::format("the {} lies with its pockets towards the cab and the tail, where the forks do not "
                                       "reach them from beside the bed",
                                       piece.object().name));
    const bool onRight = Dot(piece.transform().position() - bed.OnFloor(0.5f, 0.5f), right) > 0;
    return pockets * ((across > 0) == onRight ? -1.0f : 1.0f);
}

/// Where the forks set a piece that they have taken off the open bed: on the ground beside the side of the bed that it
/// lay at, on top of what an earlier trip set there. A zone is wider than a truck, so that the stack still lies in it,
/// and the truck drives in between the stacks on its next trip. Along the truck it goes just where it is carried; or,
/// where the zone holds another row ahead of the load, in that row, beside the cab: there it leaves clear the bed's
/// sides, where the forks come at the next trip's load.
struct BesideBed {
    Vec3 at, along;
    float floor;
};

/// Of the truck standing in the zone, how far ahead of its load, along it, the zone reaches: the room for a row there.
struct RoomAhead {
    Vec3 forward;    ///< Along the truck, towards its cab.
    float loadFront; ///< Of the load's front end, along `forward`.
    float zoneFront; ///< Of the zone's end ahead of the load, along `forward`.
    Vec3 middle;     ///< Of the zone.
    float across;    ///< Half the zone's width, across the truck.
};

RoomAhead RoomAheadOf(const ProductDeliveryTask& zone, const BedHands& bed) {
    const Vec3 forward = Normalized(ProjectOnPlane(bed.bed().packingOrigin->forward(), kUp));
    const Ref<BoxCollider> box = zone.Get<BoxCollider>();
    const Vec3 size = box ? box->size() : Vec3{};
    const Transform& frame = zone.transform();
    const float half = ReachAlong(frame, size.x, size.z, forward) / 2;
    const float across = ReachAlong(frame, size.x, size.z, bed.bed().packingOrigin->right()) / 2;
    return {forward, SpanAlong(bed.bed().cargoDragableObj, forward).second, Dot(frame.position(), forward) + half,
            frame.position(), across};
}

/// The place beside the bed moved back along the truck, away from the pieces still to come off at that side, far enough
/// to leave the forklift room to come up to each: set down just beside where it lay, a piece stood in the way in to the
/// next one along the bed, and the forklift that came up to that brushed it, was turned off its line and shoved it.
Vec3 GivingWay(Vec3 place, const BedHands& bed, const DragableObject& piece, const RefList<DragableObject>& toCome,
               float lane) {
    constexpr float kRoom = 0.3f; // Metres between the forklift's side and what lies beside its way in.
    const Vec3 forward = Normalized(ProjectOnPlane(bed.bed().packingOrigin->forward(), kUp));
    const Vec3 right = bed.bed().packingOrigin->right(), middle = bed.OnFloor(0.5f, 0.5f);
    const auto onRight = [&](const DragableObject& one) { return Dot(one.transform().position() - middle, right) > 0; };
    const float half = ReachAlong(piece.transform(), piece.GetPackingSizeX(), piece.GetPackingSizeY(), forward) / 2;
    const float from = Dot(piece.transform().position(), forward);
    float at = Dot(place, forward);
    // What lies under it, or on it, has its way in just here: that is given way to by no move along the bed.
    for (const Ref<DragableObject>& other : toCome)
        if (const float along = other ? Dot(other->transform().position(), forward) : from;
            other && onRight(*other) == onRight(piece) && along > from + half)
            at = std::min(at, along - lane - kRoom - half);
    return place + forward * (at - Dot(place, forward));
}

BesideBed PlaceBeside(const BedHands& bed, const DragableObject& piece, float ground, const RoomAhead& room,
                      const RefList<DragableObject>& toCome, float lane) {
    constexpr float kGap = 0.8f; // Metres from the bed's edge to the stack, clear of the truck's mirrors and wheels.
    const Vec3 right = bed.bed().packingOrigin->right(), at = piece.transform().position();
    const float offset = Dot(at - bed.OnFloor(0.5f, 0.5f), right);
    const Vec3 out = right * (offset > 0 ? 1.0f : -1.0f);
    const float depth = std::min(piece.GetPackingSizeX(), piece.GetPackingSizeY());
    const float length = std::max(piece.GetPackingSizeX(), piece.GetPackingSizeY());
    const float bedHalf = bed.bed().packingSpace.x / 2;
    Vec3 place = at + out * (bedHalf - std::abs(offset) + kGap + depth / 2);
    // The truck stops only roughly where it makes for: a row whose middle lies in the zone is counted there. Beside
    // the cab, which the truck may have brought in askew, it lies as far out as the zone allows.
    if (const float ahead = room.loadFront + kRowGap + length / 2; ahead <= room.zoneFront) {
        place += room.forward * (ahead - Dot(at, room.forward));
        const float toEdge = Dot(room.middle - bed.OnFloor(0.5f, 0.5f), out) + room.across;
        place += out * std::max(0.0f, toEdge - bedHalf - kGap - depth);
    } else {
        place = GivingWay(place, bed, piece, toCome, lane);
    }
    place.y = ground;
    float floor = ground;
    for (const Ref<DragableProduct>& other : FindAll<DragableProduct>()) {
        if (other.get() == &piece || other->connectedVehicle) continue;
        for (const Ref<Collider>& collider : other->colliders)
            if (const Bounds box = collider ? collider->bounds() : Bounds{};
                collider && !collider->isTrigger() && place.x > box.min().x && place.x < box.max().x &&
                place.z > box.min().z && place.z < box.max().z)
                floor = std::max(floor, TopOf(*other));
    }
    return {place, -out, floor};
}

/// Where the middle of the forks goes for the piece that they hold to come down on the place: the forks may have
/// taken it some way off its middle, as where they were held against the truck's side short of it.
Vec3 ForksFor(const Forklift& forklift, const DragableObject& piece, Vec3 place) {
    const Vec3 off = piece.transform().position() - forklift.forkTrigger->transform().position();
    return place - Vec3{off.x, 0, off.z};
}

/// Brings the company's forklift to the site, and with it takes the load off the open bed in the zone and sets it down
/// beside the truck, so that the truck can go back for more. The forklift stays there for the next load.
void UnloadBesideBed(Operator& op, const ProductDeliveryTask& zone, const OnMapArea& site, Vehicle& truck) {
    const Ref<Forklift> forklift = OwnForklift();
    if (!forklift) throw CommandError("the company has no forklift to take the load off at the site");
    const BedHands bed(op, truck);
    RefList<DragableObject> load = bed.bed().cargoDragableObj;
    if (load.empty()) return;
    const Vec3 right = bed.bed().packingOrigin->right();
    const auto side = [&](Vec3 point) { return Dot(point - bed.OnFloor(0.5f, 0.5f), right) > 0; };
    op.SwitchTo(*forklift);
    // Its rear wheels steer: the hands find out which way by rolling a little, before it takes to the roads.
    ForkliftHands forks(op, *forklift);
    const auto onSite = [&](Vec3 point) {
        const Vec3 local = site.transform().InverseTransformPoint(point);
        return std::max(std::abs(local.x), std::abs(local.z)) < site.fieldBounds - kFromTheFence;
    };
    if (const Vec3 at = site.transform().InverseTransformPoint(forklift->transform().position());
        std::abs(at.x) > site.fieldBounds || std::abs(at.z) > site.fieldBounds) {
        // The machines of the earlier steps go home first, out of the forklift's way round the truck.
        DriveMachinesOffTheLot(op, site, &truck);
        op.SwitchTo(*forklift);
        op.Doing("driving the forklift to the site");
        // To the side where the load lies, so that it need not go round the truck, some metres out: with room to turn
        // to the load. Beside the bed's rear, which faces the gate that the truck came in by: its front reaches in
        // towards the slab, whose edge a forklift's small wheels do not climb.
        const float aside = side(load.front()->transform().position()) ? 7.0f : -7.0f;
        const Vec3 stand = bed.OnFloor(0.5f, 0) + right * aside;
        // Along the roads to the gate, and in from there as a forklift is driven, by its steered rear.
        constexpr float kOutside = 8, kInside = 4; // Metres from the gate.
        const Transform& lot = site.transform();
        DriveAlongRoadsTo(op, *forklift, lot.TransformPoint({0, 0, site.fieldBounds + kOutside}));
        forks.DriveThrough({lot.TransformPoint({0, 0, site.fieldBounds - kInside}), stand}, onSite);
    }
    const float ground = site.transform().position().y;
    const RoomAhead room = RoomAheadOf(zone, bed);
    // All of the forklift's side first; of a side, what lies on top before what it lies on, and from the bed's rear
    // forwards, so that what is set down beside the bed can give way back along it to what is still to come.
    const bool first = side(forklift->transform().position());
    const Vec3 forward = bed.bed().packingOrigin->forward();
    constexpr float kLevel = 0.5f; // Metres of height that tell a piece on top from one on the floor.
    std::ranges::sort(load, {}, [&](const Ref<DragableObject>& piece) {
        const Vec3 at = piece->transform().position();
        const long level = std::lround((BottomOf(*piece) - bed.FloorHeight()) / kLevel);
        return std::tuple{side(at) != first, -level, Dot(at, forward)};
    });
    const float lane = forks.HalfWidth();
    for (std::size_t i = 0; i < load.size(); ++i) {
        const Ref<DragableObject> piece = load[i];
        if (!piece) continue;
        if (side(forklift->transform().position()) != side(piece->transform().position()))
            RoundTheBed(op, forks, *forklift, bed, onSite);
        forks.PickUp(*piece, BottomOf(*piece), InFromTheSide(bed, *piece));
        // From where it is carried: the forks may have taken it some way off its middle, and the forklift need only
        // creep straight back in.
        const RefList<DragableObject> toCome(load.begin() + std::ptrdiff_t(i) + 1, load.end());
        const BesideBed place = PlaceBeside(bed, *piece, ground, room, toCome, lane);
        forks.SetDown(ForksFor(*forklift, *piece, place.at), place.along, place.floor);
    }
    forks.BackOff(2);
    op.SwitchTo(truck);
}

} // namespace

void LoadAtYard(Operator& op, ProductDeliveryTask& zone, Vehicle& truck) {
    const Yard yard = Yard::Of(StoreOf(zone));
    BuyWhatIsMissing(op, zone, yard);
    RefList<DragableProduct> pieces = Waiting(zone, yard);
    if (pieces.empty()) throw CommandError("nothing waits at the yard for the delivery");
    op.SwitchTo(truck);
    ParkAtYard(op, truck, yard, pieces);
    BedHands bed(op, truck);
    bed.SetOpen(true);

    // The truck stands in the lane down the yard's middle, with pieces on either side of it: the forklift loads each
    // from the side that the piece lies on, all of one side first. Of a side, the nearest first, which nothing screens.
    const auto side = [&](Vec3 point) { return yard.Local(point).x > 0; };
    const bool first = side(yard.forklift.transform().position());
    std::ranges::sort(pieces, {}, [&](const Ref<DragableProduct>& piece) {
        const Vec3 at = piece->transform().position();
        return std::pair{side(at) != first, PlanDistance(yard.forklift, at)};
    });
    // Only what the zone still lacks, beyond what the bed holds already.
    RefList<DragableProduct> onBed, wanted;
    for (const Ref<DragableObject>& held : bed.bed().cargoDragableObj)
        if (const Ref<DragableProduct> piece = held.As<DragableProduct>()) onBed.push_back(piece);
    for (const Ref<DragableProduct>& piece : pieces)
        if (!Contains(onBed, piece) && Missing(zone, zone.GetProductIndex(piece->product)) >
                                           CountOf(wanted, piece->product) + CountOf(onBed, piece->product))
            wanted.push_back(piece);
    const float length = bed.bed().packingSpace.y;
    const BedRow row = BedRow::Of(wanted, length, side);
    op.SwitchTo(yard.forklift);
    ForkliftHands forks(op, yard.forklift);
    // What lies on one side and goes side by side along the bed in slots of the longest piece needs none of the rest.
    const bool oneSide = std::ranges::all_of(wanted, [&](const Ref<DragableProduct>& piece) {
        return side(piece->transform().position()) == side(wanted.front()->transform().position());
    });
    if (const int slots = SlotsOnBed(bed, wanted); oneSide && slots >= Count(wanted)) {
        for (int slot = 0; slot < Count(wanted); ++slot) {
            DragableProduct& piece = *wanted[std::size_t(slot)];
            const Vec3 from = piece.transform().position();
            forks.PickUp(piece);
            const BedPlace place = PlaceOnBed(bed, piece, from, (float(slot) + 0.5f) / float(slots));
            forks.SetDown(place.at, place.along, bed.FloorHeight());
        }
        wanted.clear();
    }
    // The row only says where each product goes: the forks take the nearest piece of it that is left, as before.
    RefList<DragableProduct> left = wanted;
    std::vector<Ref<DragableProduct>> bottoms(row.stacks.size());
    for (const bool near : {first, !first})
        // The bottom of every stack first, then what goes on top.
        for (const std::size_t level : {0u, 1u})
            for (std::size_t i = 0; i < row.stacks.size(); ++i) {
                const BedRow::Stack& stack = row.stacks[i];
                if (stack.pieces.size() <= level || stack.side != near) continue;
                const auto next = std::ranges::find_if(left, [&](const Ref<DragableProduct>& piece) {
                    return piece->product == stack.pieces.front()->product &&
                           side(piece->transform().position()) == stack.side;
                });
                if (next == left.end()) continue;
                const Ref<DragableProduct> piece = *next;
                left.erase(next);
                const Vec3 from = piece->transform().position();
                if (side(yard.forklift.transform().position()) != near)
                    RoundTheBed(op, forks, yard.forklift, bed,
                                [&](Vec3 point) { return yard.plan.Contains(point, -kFromTheFence); });
                forks.PickUp(*piece);
                const BedPlace place = PlaceOnBed(bed, *piece, from, (stack.from + stack.length / 2) / length);
                forks.SetDown(place.at, place.along, level == 0 ? bed.FloorHeight() : TopOf(*bottoms[i]));
                if (level == 0) bottoms[i] = piece;
            }
    forks.BackOff(2);

    op.SwitchTo(truck);
    bed.SetOpen(false);
}

namespace {

void CarryInto(Operator& op, ProductDeliveryTask& zone, Vehicle& truck, bool moreTrips) {
    const Yard yard = Yard::Of(StoreOf(zone));
    op.SwitchTo(truck);
    if (yard.plan.Contains(truck.transform().position())) LeaveYard(op, truck, yard);
    const OnMapArea& site = SiteOf(zone);
    DriveLoadOnto(op, truck, site, LoadPlaceIn(zone, site, BedHands(op, truck), moreTrips));
}

} // namespace

void CarryToZone(Operator& op, ProductDeliveryTask& zone, Vehicle& truck) { CarryInto(op, zone, truck, false); }

void DeliverPaid(Operator& op, ProductDeliveryTask& zone) {
    const Ref<ProductDeliveryTask> watched = zone;
    StoreHands store(op);
    for (int i = 0; i < Count(zone.products); ++i)
        if (const int missing = Missing(zone, i); missing > 0 && zone.products[std::size_t(i)])
            store.BuyDelivered(StoreOf(zone), *zone.products[std::size_t(i)], missing, SiteOf(zone));
    op.Doing("waiting for the delivered pieces to be counted");
    if (!op.WaitUntil([&] { return !watched || AllDelivered(*watched); }, kSettleSeconds))
        throw CommandError("the delivered pieces were not all counted");
}

void DeliverByHand(Operator& op, ProductDeliveryTask& zone) {
    const Ref<ProductDeliveryTask> watched = zone;
    const Ref<Vehicle> truck = BedTruck();
    if (!truck) throw CommandError("the company has no truck with a bed");
    constexpr int kMostTrips = 8;
    bool moreTrips = false;
    for (int trip = 0; trip < kMostTrips && watched && !AllDelivered(*watched); ++trip) {
        LoadAtYard(op, zone, *truck);
        // A load that leaves the zone short is taken off the bed there by the company's forklift: the machines of the
        // earlier steps go home first, while their way out to the gate is clear, and not past the truck in the zone.
        if (trip == 0 && !Completes(*watched, BedHands(op, *truck).bed().cargoDragableObj)) {
            moreTrips = true;
            DriveMachinesOffTheLot(op, SiteOf(zone), truck.get());
        }
        CarryInto(op, zone, *truck, moreTrips);
        BedHands(op, *truck).SetOpen(true);
        op.Doing("waiting for the load to be counted");
        const RefList<DragableObject> load = BedHands(op, *truck).bed().cargoDragableObj;
        op.WaitUntil([&] { return !watched || AllDelivered(*watched) || AllCounted(*watched, load); }, kSettleSeconds);
        // What the next trip brings needs the bed, and the zone keeps counting what is set down beside it.
        if (!watched || AllDelivered(*watched)) break;
        UnloadBesideBed(op, zone, SiteOf(zone), *truck);
        BackOffTheSite(op, *truck, SiteOf(zone));
    }
    if (watched && !AllDelivered(*watched)) throw CommandError("the delivery is not complete after many trips");
}

int PiecesPerTrip(Operator& op, const RefList<DragableObject>& pieces) {
    const Ref<Vehicle> truck = BedTruck();
    if (!truck) throw CommandError("the company has no truck with a bed");
    return Count(RowAlongBed(BedHands(op, *truck), pieces));
}

bool WaitsAtYard(const DragableObject& piece) { return Yard::Holding(piece.transform().position()).has_value(); }

void FetchFromYard(Operator& op, const RefList<DragableObject>& pieces, const OnMapArea& site, Vec3 localTarget) {
    if (pieces.empty()) return;
    const std::optional<Yard> yard = Yard::Holding(pieces.front()->transform().position());
    if (!yard) throw CommandError(pieces.front()->object().name + " does not wait at a yard");
    const Ref<Vehicle> truck = BedTruck();
    if (!truck) throw CommandError("the company has no truck with a bed");
    op.SwitchTo(*truck);
    BackOffTheSite(op, *truck, site);
    ParkAtYard(op, *truck, *yard, pieces);
    BedHands bed(op, *truck);
    bed.SetOpen(true);
    // The longest lies at the front: the forklift that sets a piece there stands beside its middle, clear of the cab.
    RefList<DragableObject> inRow = pieces;
    std::ranges::stable_sort(inRow, {}, [](const Ref<DragableObject>& piece) {
        return std::max(piece->GetPackingSizeX(), piece->GetPackingSizeY());
    });
    const std::vector<float> row = RowAlongBed(bed, inRow);
    op.SwitchTo(yard->forklift);
    ForkliftHands forks(op, yard->forklift);
    for (std::size_t slot = 0; slot < row.size(); ++slot) {
        DragableObject& piece = *inRow[slot];
        const Vec3 from = piece.transform().position();
        forks.PickUp(piece);
        const BedPlace place = PlaceOnBed(bed, piece, from, row[slot]);
        forks.SetDown(place.at, place.along, bed.FloorHeight());
    }
    forks.BackOff(2);
    op.SwitchTo(*truck);
    bed.SetOpen(false);
    LeaveYard(op, *truck, *yard);
    DriveLoadOnto(op, *truck, site, localTarget);
    bed.SetOpen(true);
}

StepPlayer DeliveryPlayer() { return PlayDelivery; }

} // namespace bw::driver
