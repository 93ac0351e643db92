/*
 * Checks how the session decides whether a parking place is free, how deliveries choose and
 * reserve places, and how warehouse stock is merged. CheckBox goes by where a collider's origin
 * lies, ReachesInto by how far a solid collider extends into the place, and the tables set cases
 * against each other in which the two differ. Each case destroys its vehicle at once, so the next
 * starts with an empty place.
 */
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "game/construction/catalogue/product.h"
#include "game/vehicles/places/vehicle_spawnpoints.h"
#include "game/vehicles/vehicle.h"
#include "session_fixture.h"

namespace bw {
namespace {

constexpr Vec3 kSpot{4357, 57, 2517};
constexpr Vec3 kSpotSize{3, 3, 6}; ///< Metres.

/// A vehicle whose body stands at `bodyAt`, with one collider at `colliderAt`.
Vehicle& VehicleWithCollider(GameController& session, Vec3 bodyAt, Vec3 colliderAt) {
    Object& root = Object::Create("Odd vehicle").At(bodyAt);
    Vehicle& vehicle = root.Add<Vehicle>();
    vehicle._rigidbody = root.Add<Rigidbody>();
    // The root is neither turned nor scaled, so the difference as a local offset puts the collider
    // at `colliderAt`.
    root.Child("Collider").At(colliderAt - bodyAt).Add<BoxCollider>();
    // Listed by hand, so the check has the vehicle before any tick has run.
    session.vehiclesList.push_back(vehicle);
    return vehicle;
}

TEST_F(SessionTest, APlaceIsTakenByTheOriginOfAnEnabledColliderOfANearbyBody) {
    Transform& spot = Object::Create("Spot").At(kSpot).Scaled(kSpotSize).transform();
    EXPECT_FALSE(session.CheckBox(spot));

    // The box is 3 m high, so it reaches 1.5 m above its middle. An origin 1 m up is inside; one
    // at 1.5 m lies on the face and counts as outside. In the third case the collider is in the
    // middle of the box, yet its body 10 m away is too far off to be considered.
    const struct {
        const char* what;
        Vec3 bodyAt, colliderAt;
        bool disabled;
        bool takes;
    } kCases[] = {
        {"a body on the spot", kSpot, kSpot + Vec3{0, 1, 0}, false, true},
        {"a collider just outside the box", kSpot, kSpot + Vec3{0, 1.5f, 0}, false, false},
        {"a body 10 m off whose collider reaches in", kSpot + Vec3{10, 0, 0}, kSpot, false, false},
        {"a disabled collider", kSpot, kSpot, true, false},
    };
    for (const auto& c : kCases) {
        Vehicle& vehicle = VehicleWithCollider(session, c.bodyAt, c.colliderAt);
        if (c.disabled) vehicle.object().GetInChildren<BoxCollider>()->SetEnabled(false);
        EXPECT_EQ(session.CheckBox(spot), c.takes) << c.what;
        vehicle.object().DestroyNow();
    }
}

TEST_F(SessionTest, APlaceIsReachedIntoByASolidColliderBesideIt) {
    Transform& spot = Object::Create("Spot").At(kSpot).Scaled(kSpotSize).transform();
    // A long load parked in the next place along x, its body 3.5 m off the spot's middle and its collider 4 m long.
    const struct {
        const char* what;
        float reaches; ///< Metres from the spot's middle to the near end of the collider, along x.
        bool trigger;
        bool takes;
    } kCases[] = {
        {"a load that lies a metre into the spot", 0.5f, false, true},
        {"a load that stops short of it", 1.6f, false, false},
        {"a load that only grazes its side", 1.4f, false, false},
        {"a trigger that reaches in", 0.5f, true, false},
    };
    for (const auto& c : kCases) {
        // The collider is 6 m long and centred on the root, so placing the root at `reaches` + 3
        // puts its near end at `reaches`.
        Object& root = Object::Create("Long load").At(kSpot + Vec3{c.reaches + 3, 0, 0});
        Vehicle& vehicle = root.Add<Vehicle>();
        vehicle._rigidbody = root.Add<Rigidbody>();
        BoxCollider& load = root.Child("Load").Add<BoxCollider>();
        load.SetSize({6, 1, 1});
        load.SetTrigger(c.trigger);
        session.vehiclesList.push_back(vehicle);
        EXPECT_FALSE(session.CheckBox(spot)) << c.what << ": its origin lies outside";
        EXPECT_EQ(session.ReachesInto(spot), c.takes) << c.what;
        root.DestroyNow();
    }
}

TEST_F(SessionTest, DeliveriesBehindAFadeReserveTheirSpotsAtOnce) {
    Object& base = Object::Create("Base");
    VehicleSpawnpoints& spots = base.Add<VehicleSpawnpoints>();
    // Places 3 m wide stand 8 m apart, so a vehicle in one does not take the other.
    for (int i = 0; i < 2; ++i)
        spots.vehiclesSpawnPoints.push_back(
            base.Child("Spot").At(kSpot + Vec3{8.0f * i, 0, 0}).Scaled(kSpotSize).transform());

    Vehicle& first = PlaceVehicle(pickup, {4100, 56, 2100});
    Vehicle& second = PlaceVehicle(excavator, {4120, 56, 2100});
    // The vehicle is moved later, but its place is given out at once. If the reservation waited
    // for the move, the second call would find the first place still empty and return it again.
    const Ref<Transform> a = spots.DeliverVehicle(first, false);
    const Ref<Transform> b = spots.DeliverVehicle(second, false);
    ASSERT_TRUE(a && b);
    EXPECT_NE(a, b);
    EXPECT_FALSE(spots.DeliverVehicle(first, false)) << "both spots are reserved";
    // The vehicle still stands where it was put, about 490 m from its place.
    EXPECT_GT(Distance(first.transform().position(), a->position()), 100) << "it comes behind the fade";

    // Just longer than the fade, so both moves have been made. The vehicles are expected about 1 m
    // above the place, with room for settling.
    Wait(session.environmentConfiguration.fadeInOutSpeed + 0.1f);
    EXPECT_THAT(first.transform().position(), IsNear(a->position() + kUp, 1.5f));
    EXPECT_THAT(second.transform().position(), IsNear(b->position() + kUp, 1.5f));
}

TEST_F(SessionTest, TheWarehouseKeepsOneStackOfEachProduct) {
    Profile& company = PlayNewCompany();
    auto& bricks = Resources::Add<Product>("Products/Bricks");
    // Adding the same product twice must raise the one record to 3 + 3 = 6 instead of appending a
    // second.
    session.AddProductToWarehouse(bricks, 3);
    session.AddProductToWarehouse(bricks, 3);
    ASSERT_EQ(company.products.size(), 1u);
    EXPECT_EQ(company.products[0]->amount, 6);
    EXPECT_EQ(company.products[0]->location, ProductData::ProductLocation::WAREHOUSE);
}

} // namespace
} // namespace bw
