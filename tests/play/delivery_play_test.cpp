/*
 * Plays deliveries of building material and checks that the pallets, the building step and the
 * coins agree. One fixture brings a garage to its brick step and the other a warehouse to its
 * steel step, both through text commands; from there an Operator, alone or through helpers that
 * take it, buys, loads and carries. Every test notes the balance when it begins and compares
 * differences, so the coins granted in set-up do not count. The brick tests also save and restart,
 * and afterwards look the lot, the zone and the truck up anew instead of using what they held
 * before.
 */
#include "engine/scene/find.h"
#include "game/construction/building/building.h"
#include "game/construction/catalogue/construction_task.h"
#include "game/construction/catalogue/product.h"
#include "game/construction/sites/plot.h"
#include "game/construction/tasks/mono_task.h"
#include "game/construction/tasks/product_delivery_task.h"
#include "game/machines/loose/dragable_product.h"
#include "game/session/game_controller.h"
#include "driver/operator/bed_hands.h"
#include "driver/operator/delivery.h"
#include "driver/operator/store_hands.h"
#include "engine/physics/rigidbody.h"
#include "game/machines/cargo/cargo_container.h"
#include "game/ui/store/ui_delivery_place.h"
#include "game/vehicles/vehicle.h"
#include "play/play_test.h"

namespace bw::driver {
namespace {

constexpr int kBricksStepPrice = 600; // Coins of the garage's phase that brings its bricks.
constexpr int kBricksNeeded = 3;      // Pallets of the garage.

/// The garage on Lot 1, dug and poured, waiting for its bricks.
class DeliveryPlayTest : public PlayTest {
protected:
    void SetUp() override {
        Do("company Carriers\nbegin Lot1 Garage\nskip\nwait 2\nskip\nwait 3\ngrant coins 20000");
        // A fatal failure here keeps the test body from running, so the tests may use Zone()
        // without first asking which step the garage is at.
        ASSERT_TRUE(StepIs("BrickDelivery")) << "the garage's third step brings its bricks";
    }

    static Plot& Lot() {
        // Searched on each call, so that the answer belongs to the session now running, also after
        // a restart.
        for (const Ref<Plot> lot : Session().parcelsList)
            if (lot && lot->object().name == "Lot1") return *lot;
        throw CommandError("no Lot1");
    }

    /// The bricks' zone, whether its step is current or done.
    static Ref<ProductDeliveryTask> Zone() {
        // A finished step may leave its zone inactive, hence the search among inactive children
        // too. Null if the lot has no building.
        const Ref<Building> building = Lot().building;
        return building ? building->GetInChildren<ProductDeliveryTask>(Inactive::Include) : nullptr;
    }

    // False, not a crash, while there is no building or no current task, so it can be polled while
    // one step gives way to the next.
    static bool StepIs(std::string_view task) {
        const Ref<Building> building = Lot().building;
        return building && building->currentTask && building->currentTask->taskAsset->taskName == task;
    }

    /// The pieces of that product that lie in the zone's box.
    static int LyingInZone(const ProductDeliveryTask& zone, std::string_view product) {
        const Transform& box = zone.transform();
        int count = 0;
        for (const Ref<DragableProduct> piece : FindAll<DragableProduct>()) {
            // Measured in the zone's own space, so the test turns with the zone. Height is
            // ignored: a piece at local (2.9, 5, -1) counts, one at (3, 0, 0) does not.
            const Vec3 local = box.InverseTransformPoint(piece->transform().position());
            if (piece->product && piece->product->name == product && std::abs(local.x) < 3 && std::abs(local.z) < 3)
                ++count;
        }
        return count;
    }
};

TEST_F(DeliveryPlayTest, APaidDeliveryThroughTheDeliveryPanelBringsThePalletsAndCompletesTheStep) {
    const Ref<ProductDeliveryTask> zone = Zone();
    const Ref<Product> bricks = zone->products.at(0);
    const int start = Coins();
    {
        // The operator lives only inside this block and is gone before the wait and the restart.
        Operator op(game, 300);
        DeliverPaid(op, *zone);
    }
    ASSERT_TRUE(game.WaitUntil([&] { return StepIs("BrickWalls"); }, 10)) << "the bricks were brought and paid for";
    EXPECT_EQ(LyingInZone(*zone, "Bricks"), kBricksNeeded) << "the pallets lie in the zone";
    // The panel may be closed by now, so inactive objects are searched as well.
    const Ref<UIDeliveryPlace> panel = FindFirst<UIDeliveryPlace>(Inactive::Include);
    ASSERT_TRUE(panel);
    EXPECT_GT(panel->coinPrice, 0) << "the delivery has its fee";
    // Were a pallet 100 coins and the fee 50, the balance would have to grow by 600 - 3 * 100 - 50
    // = 250.
    EXPECT_EQ(Coins() - start, kBricksStepPrice - kBricksNeeded * bricks->coinPrice - panel->coinPrice)
        << "the step's pay, less the goods and the delivery, and nothing else";
    Shot("delivery-paid");

    const int coins = Coins();
    SaveAndRestart();
    Do("wait 3");
    EXPECT_EQ(Coins(), coins);
    EXPECT_TRUE(StepIs("BrickWalls"));
    ASSERT_TRUE(Zone());
    EXPECT_EQ(LyingInZone(*Zone(), "Bricks"), kBricksNeeded) << "neither lost nor brought twice";
}

TEST_F(DeliveryPlayTest, PalletsOutlastRestartsAtTheYardAndStrappedInTheZoneRideStillAndCountOnceTheBedOpens) {
    const int start = Coins();
    const int price = Zone()->products.at(0)->coinPrice;
    // The catalogue is loaded anew by a restart, so its product is looked up each time.
    const auto waiting = [&] {
        // A pallet counts only while it lies within the store's borders, so one that has been
        // carried off drops out.
        int count = 0;
        for (const Ref<DragableProduct> piece : FindAll<DragableProduct>())
            if (piece->product == Zone()->products.at(0) && piece->isInStoreBorders) ++count;
        return count;
    };
    {
        Operator op(game, 120);
        StoreHands(op).BuyToPickUp(*Zone()->taskAsset->productSource, *Zone()->products.at(0), kBricksNeeded);
    }
    ASSERT_TRUE(game.WaitUntil([&] { return waiting() == kBricksNeeded; }, 10)) << "laid out at the yard";
    SaveAndRestart();
    Do("wait 3");
    EXPECT_EQ(waiting(), kBricksNeeded) << "the stock waits at the yard after a restart, neither lost nor doubled";
    EXPECT_EQ(Coins() - start, -kBricksNeeded * price) << "the goods alone, picked up";

    Operator op(game, 1500);
    Vehicle& truck = Operator::VehicleOfCategory("Flatbed");
    LoadAtYard(op, *Zone(), truck);
    EXPECT_EQ(Coins() - start, -kBricksNeeded * price) << "nothing more was bought";
    BedHands bed(op, truck);
    const RefList<DragableObject> load = bed.bed().cargoDragableObj;
    ASSERT_EQ(load.size(), std::size_t(kBricksNeeded)) << "the forklift put every pallet on the bed";
    // Taken in the truck's own space, where a pallet that rides still keeps its coordinates
    // however far the truck drives or turns.
    const auto onTruck = [&](const DragableObject& piece) {
        return truck.transform().InverseTransformPoint(piece.transform().position());
    };
    std::vector<Vec3> packed;
    // Filled in the order of the load, so that index i means the same pallet in both lists after
    // the drive.
    for (const Ref<DragableObject>& piece : load) packed.push_back(onTruck(*piece));
    const Vec3 yard = truck.transform().position();
    Shot("delivery-loaded");

    CarryToZone(op, *Zone(), truck);
    EXPECT_GT(Distance(truck.transform().position(), yard), 100) << "it drove across town";
    for (std::size_t i = 0; i < load.size(); ++i) {
        EXPECT_THAT(onTruck(*load[i]), IsNear(packed[i], 0.02f)) << "the strapped load neither slid nor jittered";
        // Physics forces and collisions do not move a kinematic body, so a strapped pallet cannot
        // be shaken loose.
        EXPECT_TRUE(load[i]->_rigidbody->isKinematic());
    }
    EXPECT_EQ(Zone()->deliveredAmount.at(0), 0) << "strapped down, the pallets do not count yet";
    Shot("delivery-arrived");

    // Nor after a restart, which puts the loaded truck back where it stood.
    SaveAndRestart();
    Do("wait 3");
    const Ref<ProductDeliveryTask> zone = Zone();
    ASSERT_TRUE(zone);
    EXPECT_EQ(zone->deliveredAmount.at(0), 0) << "still strapped down in the zone";
    // From here on a new operator, truck and bed helper are used; those from before the restart
    // are left alone.
    Operator after(game, 300);
    Vehicle& restored = Operator::VehicleOfCategory("Flatbed");
    after.SwitchTo(restored);
    BedHands reloaded(after, restored);
    const RefList<DragableObject> kept = reloaded.bed().cargoDragableObj;
    // Without this check an empty bed would pass, since the loops over its load would have nothing
    // to test.
    ASSERT_EQ(kept.size(), std::size_t(kBricksNeeded)) << "the loaded bed came back";
    for (const Ref<DragableObject>& piece : kept) EXPECT_TRUE(piece->_rigidbody->isKinematic()) << "strapped down";

    reloaded.SetOpen(true);
    ASSERT_TRUE(game.WaitUntil([&] { return StepIs("BrickWalls"); }, 20)) << "they count once they lie free in the zone";
    // The equal size, together with the membership check on each pallet below, shows that the set
    // holds these pallets and no others.
    EXPECT_EQ(zone->setOfProducts.size(), kept.size()) << "each counted once";
    for (const Ref<DragableObject>& piece : kept) {
        EXPECT_TRUE(Contains(zone->setOfProducts, piece.As<DragableProduct>()));
        EXPECT_FALSE(piece->_rigidbody->isKinematic()) << "let go by the opened bed";
    }
    // The count starts before the purchase and spans both restarts. The test hauls the goods
    // itself, so no delivery fee is taken off: at 100 a pallet, 600 - 300 = 300.
    EXPECT_EQ(Coins() - start, kBricksStepPrice - kBricksNeeded * price);
    Shot("delivery-unloaded");
}

/// The warehouse on Lot 1 with the whole fleet, every step before its steel skipped: eight bundles, more than the
/// products store's yard lays out at once, so that some of what is bought waits at the store for room there.
class SteelDeliveryPlayTest : public PlayTest {
protected:
    void SetUp() override {
        Do("company Carriers\nwait 2\ngrant exp 100000\ngrant fleet\ngrant coins 60000\nbegin Lot1 Warehouse");
        // The step's name is read before each skip, so the steel step itself is left to be played.
        while (TrackedSite().building && TrackedSite().building->currentTask->taskAsset->taskName != "SteelDelivery")
            Do("skip");
    }
};

TEST_F(SteelDeliveryPlayTest, LaterTripsBuyNothingMoreWhileWhatWasBoughtStillWaitsAtTheStoreForRoomInTheYard) {
    const Ref<ProductDeliveryTask> zone = TrackedSite().building->CurrentWork().As<ProductDeliveryTask>();
    ASSERT_TRUE(zone);
    const int needed = zone->requiredAmount.at(0), price = zone->products.at(0)->coinPrice;
    const int start = Coins();
    const Vehicle& truck = Operator::VehicleOfCategory("Flatbed");
    const Ref<CargoContainer> bed = truck.GetInChildren<CargoContainer>(Inactive::Include);
    ASSERT_TRUE(bed);
    // Up to the second trip's load on the bed, which comes after what that trip buys: the first trip's is counted in
    // the zone and taken off the bed there first.
    Operator op(game, 3000);
    bool unloaded = false;
    // The flag latches. First load on the bed: nothing delivered, so go on. Bed emptied at the
    // zone: the flag is set, but the bed is empty, so go on. Next load on the bed: stop. Asking
    // for an empty bed first keeps a half-unloaded first trip from passing for the second.
    op.stopWhen = [&] {
        unloaded |= zone->deliveredAmount.at(0) > 0 && bed->cargoDragableObj.empty();
        return unloaded && !bed->cargoDragableObj.empty();
    };
    try {
        op.PlayStep();
        ADD_FAILURE() << "the steel came in one trip";
    } catch (const CommandError& stopped) {
        // A CommandError for another reason, with no "stopped" in its text, fails here instead of
        // passing for the planned halt.
        EXPECT_THAT(stopped.what(), testing::HasSubstr("stopped"));
    }
    EXPECT_LT(zone->deliveredAmount.at(0), needed) << "the first trip brought part of it";
    // The step is still unfinished, so no pay is mixed in and the difference is pure spending.
    // Buying again for the second trip would push it above the price of the needed bundles.
    EXPECT_EQ(start - Coins(), needed * price) << "each bundle bought once";
    Shot("steel-second-trip");
}

} // namespace
} // namespace bw::driver
