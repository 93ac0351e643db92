// The company's forklift on an open lot, by the keys alone: it makes for a point beyond a flatbed that stands across
// its way, and through points that lie too close one beyond the other for it to turn to the next straight away, and
// comes to each without shoving the truck; and it takes up a pallet, whose runners leave its forks a few centimetres,
// coming to the pallet's line from wherever it stands, square on the line.

#include "driver/operator/delivery.h"
#include "driver/operator/driving.h"
#include "driver/operator/forklift_hands.h"
#include "driver/world.h"
#include "game/construction/building/building.h"
#include "game/construction/catalogue/construction_task.h"
#include "game/construction/sites/on_map_area.h"
#include "game/construction/tasks/mono_task.h"
#include "game/construction/tasks/product_delivery_task.h"
#include "game/machines/forklift/forklift.h"
#include "game/machines/loose/dragable_product.h"
#include "game/vehicles/vehicle.h"
#include "play/play_test.h"

#include <fmt/core.h>

#include <vector>

namespace bw::driver {
namespace {

constexpr float kArrived = 2.5f; ///< Metres of its middle from the point.
constexpr float kShoved = 0.3f;  ///< Metres that the truck may be moved by, as by a brush of the forklift.

struct Case {
    const char* name;
    Vec2 truck; ///< Where the truck's middle is put, from the forklift: metres to its right and ahead; it lies across.
    std::vector<Vec2> way; ///< The points that the forklift makes for in turn, from where it stands.
};

/// The company's forklift, come in at the gate of the first lot, with the flatbed.
class ForkliftPlayTest : public PlayTest {
protected:
    void SetUp() override { Do("company Forks\ngrant vehicle FlatbedTruck\ngrant vehicle Forklift\nbegin Lot1 DigOnly"); }
};

TEST_F(ForkliftPlayTest, ItComesRoundTheTruckAndToPointsCloseBeyondOthersWithoutShovingIt) {
    const Case cases[] = {
        {"the truck across its way", {0, 6}, {{0, 13}}},
        {"a point close past the last, off to the left", {12, 0}, {{-2, 6}, {-1, 11.5f}}},
        {"a point close past the last, off to the right", {12, 0}, {{2, 6}, {1.5f, 11.5f}}},
        {"a sharper bend close past the last", {12, 0}, {{-3, 5}, {-2, 10}}},
    };
    Operator op(game, 900);
    Forklift& forklift = dynamic_cast<Forklift&>(Operator::VehicleOfCategory("Forklift"));
    Vehicle& truck = Operator::VehicleOfCategory("Flatbed");
    const OnMapArea& site = TrackedSite();
    const Transform& lot = site.transform();
    const auto onLot = [&](Vec3 point) {
        const Vec3 local = lot.InverseTransformPoint(point);
        return std::max(std::abs(local.x), std::abs(local.z)) < site.fieldBounds - 2.5f;
    };
    // A forklift belongs to its yard, and the set-up cannot put it anywhere else: it is driven there.
    op.SwitchTo(forklift);
    ForkliftHands forks(op, forklift);
    DriveAlongRoadsTo(op, forklift, lot.TransformPoint({0, 0, site.fieldBounds + 8}));
    forks.DriveThrough({lot.TransformPoint({0, 0, site.fieldBounds - 12})}, onLot);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Transform& body = forklift.transform();
        const auto from = [&](Vec2 offset) { return body.position() + body.right() * offset.x + body.forward() * offset.y; };
        const Vec3 at = from(c.truck);
        std::vector<Vec3> way;
        for (const Vec2 to : c.way) way.push_back(from(to));
        const Vec3 point = way.back();
        op.SwitchTo(truck);
        Do(fmt::format("place {} {} {}\nwait 2", at.x, at.z, Atan2Deg(body.right().x, body.right().z)));
        const Vec3 parked = truck.transform().position();
        op.SwitchTo(forklift);
        EXPECT_NO_THROW(forks.DriveThrough(way, onLot));
        EXPECT_LT(PlanDistance(forklift, point), kArrived);
        EXPECT_LT(PlanDistance(truck, parked), kShoved) << "the truck stands where it was put";
    }
}

/// The garage on the first lot, dug and poured, its pallets of bricks brought through the delivery panel and lying in
/// its zone, and the company's own forklift.
class ForkliftPalletPlayTest : public PlayTest {
protected:
    void SetUp() override {
        Do("company Forks\ngrant vehicle Forklift\nbegin Lot1 Garage\nskip\nwait 2\nskip\nwait 3\ngrant coins 20000");
        const Ref<Building> building = TrackedSite().building;
        ASSERT_TRUE(building && building->currentTask && building->currentTask->taskAsset->taskName == "BrickDelivery")
            << "the garage's third step brings its bricks";
        const Ref<ProductDeliveryTask> zone = building->GetInChildren<ProductDeliveryTask>(Inactive::Include);
        ASSERT_TRUE(zone);
        Operator op(game, 300);
        DeliverPaid(op, *zone);
        Do("wait 3");
    }
};

TEST_F(ForkliftPalletPlayTest, ItTakesUpAPalletSquareOnItsLineFromWhereverItComesToTheLine) {
    struct Approach {
        const char* name;
        std::vector<Vec2> way; ///< Metres from the pallet: across its pockets' line to the right, and along it.
    };
    // The line's start lies some ten metres out from the pallet, along its pockets.
    const Approach approaches[] = {
        {"straight in along the line", {{0, -16}}},
        {"to the line's start from beside it, turned across the line", {{8, -10}, {0, -10}}},
        {"to the line's start from the other side, slanting in", {{-6, -17}, {-2, -11}}},
    };
    Operator op(game, 1500);
    Forklift& forklift = dynamic_cast<Forklift&>(Operator::VehicleOfCategory("Forklift"));
    const OnMapArea& site = TrackedSite();
    const Transform& lot = site.transform();
    const auto onLot = [&](Vec3 point) {
        const Vec3 local = lot.InverseTransformPoint(point);
        return std::max(std::abs(local.x), std::abs(local.z)) < site.fieldBounds - 2.5f;
    };
    RefList<DragableProduct> pallets = SuppliesOf(site);
    ASSERT_FALSE(pallets.empty()) << "the bricks lie in the zone";
    // The pallet nearest the lot's middle, which has the most room round it.
    std::ranges::sort(pallets, {}, [&](const Ref<DragableProduct>& piece) {
        return Distance(piece->transform().position(), lot.position());
    });
    DragableProduct& pallet = *pallets.front();
    op.SwitchTo(forklift);
    ForkliftHands forks(op, forklift);
    DriveAlongRoadsTo(op, forklift, lot.TransformPoint({0, 0, site.fieldBounds + 8}));
    forks.DriveThrough({lot.TransformPoint({0, 0, site.fieldBounds - 4})}, onLot);
    const float ground = lot.position().y;
    for (const Approach& approach : approaches) {
        SCOPED_TRACE(approach.name);
        const Vec3 at = pallet.transform().position(), along = PocketAxis(pallet);
        // From the end that faces the lot's gate, by which it came in.
        const Vec3 in = Dot(along, lot.forward()) > 0 ? -along : along, right{in.z, 0, -in.x};
        std::vector<Vec3> way;
        for (const Vec2 point : approach.way) way.push_back(at + right * point.x + in * point.y);
        forks.DriveThrough(way, onLot);
        EXPECT_NO_THROW(forks.PickUp(pallet, std::nullopt, in));
        EXPECT_TRUE(forks.Holds(pallet));
        if (!forks.Holds(pallet)) {
            Shot("forklift-missed-the-pallet");
            return;
        }
        // Back where it lay, for the next way in.
        forks.SetDown(at, in, ground);
    }
}

} // namespace
} // namespace bw::driver
