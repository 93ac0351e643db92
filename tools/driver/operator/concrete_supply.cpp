#include "driver/operator/concrete_supply.h"

#include "content/town/layout.h"
#include "driver/operator/driving.h"
#include "driver/operator/lanes.h"
#include "driver/operator/mixer_hands.h"
#include "driver/operator/operator.h"
#include "driver/operator/store_hands.h"
#include "driver/world.h"
#include "engine/scene/find.h"
#include "engine/scene/resources.h"
#include "game/construction/catalogue/product.h"
#include "game/construction/stores/concrete_spawn_point.h"
#include "game/machines/concrete/concrete_mixer.h"
#include "game/session/records/placed_object_data.h"
#include "game/session/records/profile.h"

#include <numbers>

namespace bw::driver {
namespace {

constexpr std::string_view kConcrete = "Concrete"; ///< The product's name.
/// The curve from the gate's side to the bay's front, in the bay's frame with the gate on the right: the mixer comes
/// round towards the line of the bay, and then keeps to it.
constexpr Vec2 kLineUp[]{{20, -44}, {9, -42}, {0, -40}};
constexpr float kBackOut = 22;   ///< Metres in front of the bay to which it backs out.
constexpr float kTurnRadius = 8; ///< Metres, of its turn back towards the gate.
constexpr float kGateInside = 6; ///< Metres inside a place's gate, and outside it on the road.

/// The store that sells concrete, and its concrete, as the materials panel lists them.
struct ConcreteSale {
    const ProductsStore& store;
    const Product& concrete;
};

ConcreteSale ConcreteOnSale() {
    if (const Ref<StoresList> stores = Resources::Load<StoresList>(StoresList::kPath))
        for (const Ref<ProductsStore> store : stores->allStores)
            for (const Ref<Product> product : store ? store->products : RefList<Product>{})
                if (product && product->productName == kConcrete && !store->userProducts) return {*store, *product};
    throw CommandError("no store sells concrete");
}

ConcreteSpawnPoint& Bay() {
    const Ref<ConcreteSpawnPoint> bay = FindFirst<ConcreteSpawnPoint>();
    if (!bay) throw CommandError("the town has no concrete plant");
    return *bay;
}

const town::Place* PlaceAround(Vec3 point) {
    for (const town::Place& place : town::Layout::Get().places)
        if (place.Contains(point)) return &place;
    return nullptr;
}

/// Half a circle, to the right when `side` is +1, so that it ends facing back the way that it came.
std::vector<Vec3> TurnBack(const Vehicle& vehicle, float radius, float side) {
    const Transform& frame = vehicle.transform();
    std::vector<Vec2> plan;
    constexpr int kPoints = 6;
    for (int i = 1; i <= kPoints; ++i) {
        const float angle = std::numbers::pi_v<float> * float(i) / float(kPoints);
        plan.push_back({side * radius * (1 - std::cos(angle)), radius * std::sin(angle)});
    }
    std::vector<Vec3> points;
    points.reserve(plan.size());
    for (const Vec2 p : plan) points.push_back(frame.TransformPoint({p.x, 0, p.y}));
    return points;
}

} // namespace

int ConcreteStock() {
    int litres = 0;
    for (const auto& record : Company().products)
        if (record && record->product && record->product->productName == kConcrete &&
            record->location == ProductData::ProductLocation::STORE)
            litres += record->amount;
    return litres;
}

void BuyConcrete(Operator& op, float litres) {
    const ConcreteSale sale = ConcreteOnSale();
    // The store sells whole units of so many litres, and offers one to begin with.
    const int unit = std::max(1, sale.concrete.storeSellUnit);
    const int units = std::max(1, int(std::ceil(litres / float(unit))));
    const int before = ConcreteStock();
    StoreHands(op).BuyToPickUp(sale.store, sale.concrete, units * unit);
    if (ConcreteStock() <= before) throw CommandError("the store sold no concrete: the company cannot pay for it");
}

void LeaveThroughGate(Operator& op, Vehicle& vehicle) {
    const town::Place* place = PlaceAround(vehicle.transform().position());
    if (!place) return;
    op.Doing("driving out of " + place->name);
    const Vec3 inside = place->ToWorld({0, 0, place->size.y / 2 - kGateInside});
    const Vec3 outside = place->ToWorld({0, 0, place->size.y / 2 + kGateInside});
    DriveThrough(op, vehicle, {inside, outside});
}

void FetchConcrete(Operator& op, MixerHands& hands, float litres) {
    ConcreteMixer& mixer = hands.machine();
    litres = std::min(litres, hands.DrumSize());
    if (const float lacking = litres - mixer.cargo() - float(ConcreteStock()); lacking > 0) BuyConcrete(op, lacking);

    const ConcreteSpawnPoint& bay = Bay();
    const Transform& frame = bay.transform();
    const town::Place* yard = PlaceAround(frame.position());
    op.Doing("driving the mixer to the concrete plant");
    if (!yard || !yard->Contains(mixer.transform().position())) {
        LeaveThroughGate(op, mixer);
        std::vector<Vec3> points;
        if (yard) {
            const Vec3 outside = yard->ToWorld({0, 0, yard->size.y / 2 + kGateInside});
            points = RoadRoute(mixer.transform().position(), outside);
            points.push_back(outside);
            points.push_back(yard->ToWorld({0, 0, yard->size.y / 2 - kGateInside}));
        }
        DriveThrough(op, mixer, points);
    }
    // Round in a wide curve from the gate's side until it is lined up with the bay, and in slowly until the plant's
    // switch shows.
    op.Doing("driving the mixer into the plant's bay");
    const float gateSide = yard && frame.InverseTransformPoint(yard->Gate()).x < 0 ? -1.f : 1.f;
    std::vector<Vec3> lineUp;
    for (const Vec2 point : kLineUp) lineUp.push_back(frame.TransformPoint({gateSide * point.x, 0, point.y}));
    DriveThrough(op, mixer, lineUp, 3);
    DriveAlong(op, mixer, frame.TransformPoint({0, 0, kLineUp[std::size(kLineUp) - 1].y}),
               frame.TransformPoint({0, 0, 1}), 1.5f, [&] { return bool(bay.concreteMixer); });
    hands.FillInBay();
    if (mixer.cargo() <= 0) throw CommandError("the mixer took no concrete at the plant");

    op.Doing("backing the mixer out of the plant's bay");
    BackUp(op, mixer, kBackOut + frame.InverseTransformPoint(mixer.transform().position()).z);
    // Round to face the yard's gate, on the gate's side, where the yard is wider.
    Follow(op, mixer, TurnBack(mixer, kTurnRadius, gateSide), [] { return false; }, {.lane = 2, .turn = 2});
}

} // namespace bw::driver
