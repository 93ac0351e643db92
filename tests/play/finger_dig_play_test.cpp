// A whole dig by taps alone: from a new company with granted coins through the map, a lot's purchase, the project
// choice, the vehicle switcher and the route, to work mode, digging by fingers on the HUD's controls, the pay and the
// clean-up.

#include "game/construction/building/building.h"
#include "game/construction/catalogue/building_project.h"
#include "game/construction/sites/plot.h"
#include "game/hud/map/map_navigation.h"
#include "game/session/game_controller.h"
#include "game/session/records/building_stats.h"
#include "game/vehicles/vehicle.h"
#include "play/granted_lot.h"
#include "play/play_test.h"

namespace bw::driver {
namespace {

constexpr int kDigPrice = 1000; // Coins of the dig-only project's first phase.

Plot& Lot1() {
    for (const Ref<Plot> lot : Session().parcelsList)
        if (lot && lot->object().name == "Lot1") return *lot;
    throw CommandError("no Lot1");
}

class FingerDigPlayTest : public PlayTest {
protected:
    /// Taps and lets what it opens settle.
    void TapAndWait(std::string_view target, float seconds = 1) {
        hands.TapWhenReady(target);
        game.Wait(seconds);
    }
};

TEST_F(FingerDigPlayTest, ANewCompanyBuysALotOnTheMapAndDigsItsPitByFingersForThePay) {
    Do("company Fingers\ngrant coins 20000");
    const BuildingProject& digOnly = OfferDigOnlyProject(game);
    hands.Use(Hands::Way::Fingers);
    Plot& lot = Lot1();
    const int price = lot.GetPrice(false);
    const int start = Coins();

    TapAndWait("SmallMap");
    ASSERT_TRUE(ScrollUntilShown("Lot 1")) << "below the jobs";
    TapAndWait("Lot 1");
    ASSERT_TRUE(ScrollUntilShown("Buy"));
    {
        // The opened row makes room for its buttons, which the next row would otherwise cover in part.
        const auto row = Hands::Find("Lot 1"), buy = Hands::Find("Buy");
        ASSERT_TRUE(row && buy);
        EXPECT_LE(buy->rect.y + buy->rect.height, row->rect.y + row->rect.height) << "the button lies inside its row";
    }
    TapAndWait("Buy");
    EXPECT_TRUE(lot.owned);
    EXPECT_EQ(Coins(), start - price);
    TapAndWait("Choose a project", 1.5f);
    TapAndWait("Dig only", 0.5f);
    TapAndWait("Build", 2);
    ASSERT_TRUE(lot.building) << "the project chosen on the map's row is started";
    EXPECT_EQ(lot.building->project, &digOnly);

    TapAndWait("Toggle", 0.5f);
    TapAndWait("Compact Excavator");
    ASSERT_EQ(DrivenVehicle().object().name, "CompactExcavator");
    const Ref<MapNavigation> route = MapNavigation::GetInstance();
    ASSERT_TRUE(route);
    ASSERT_TRUE(game.WaitUntil([&] { return !route->route().empty(); }, 5)) << "the way to the lot is shown";
    EXPECT_LT(Distance(route->route().front().WithY(0), lot.transform().position().WithY(0)), 40) << "from the lot";
    Shot("fingers-route");

    // Along the route, into work mode by its button, and the pit dug on the arm's buttons.
    Do("operate");
    EXPECT_GE(hands.fingers().mostHeld(), 2) << "the throttle and the steering at once";
    const int penalty = [&] {
        const int* booked = lot.stats()->moneySpent.Find("Dirt left on site");
        return booked ? *booked : 0;
    }();
    EXPECT_LE(penalty, kDigPrice / 2);
    EXPECT_EQ(Coins(), start - price + kDigPrice - penalty) << "the dig is paid";
    EXPECT_EQ(KindOfTask(*lot.building->CurrentWork()), "FinishConstruction");
    Shot("fingers-dug");

    // Off the site for the clean-up, and past the summary that comes up over the throttle as the project ends.
    Do("operate");
    EXPECT_TRUE(lot.finished);
    EXPECT_FALSE(SummaryShows()) << "closed by its button";
    EXPECT_EQ(game.shortcuts, 3) << "the company, its coins and the offered project; the rest is tapped";
}

} // namespace
} // namespace bw::driver
