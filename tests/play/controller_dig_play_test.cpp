// A whole dig on a controller alone: the drive along the roads on the triggers and the left stick, work mode on Y, the
// arm on both sticks, and the clean-up, with the summary closed by B.

#include "engine/input/input.h"
#include "game/construction/sites/plot.h"
#include "game/session/game_controller.h"
#include "game/session/records/building_stats.h"
#include "play/granted_lot.h"
#include "play/play_test.h"

namespace bw::driver {
namespace {

constexpr int kDigPrice = 1000, kCleanupPrice = 200; // Coins of the dig-only project's two phases.

using ControllerDigPlayTest = PlayTest;

TEST_F(ControllerDigPlayTest, TheControllerAloneDigsThePitClearsTheSiteAndClosesTheSummary) {
    Do("company Pads\nbegin Lot1 DigOnly");
    Plot& lot = dynamic_cast<Plot&>(TrackedSite());
    const int start = Coins();
    hands.Use(Hands::Way::Controller);

    Do("operate");
    EXPECT_EQ(Input::LastDevice(), InputDevice::Controller);
    const int* penalty = lot.stats()->moneySpent.Find("Dirt left on site");
    ASSERT_TRUE(penalty) << "the heaps beside the pit";
    EXPECT_LE(*penalty, kDigPrice / 2);
    EXPECT_NEAR(Coins() - start + *penalty, kDigPrice, kDigPrice / 100.0) << "the dig's price, less the dirt";

    const int afterDig = Coins();
    Do("operate");
    EXPECT_TRUE(lot.finished);
    const int* bonus = lot.stats()->tasksIncome.Find("Construction Bonus");
    ASSERT_TRUE(bonus);
    EXPECT_GE(Coins() - afterDig, kCleanupPrice + *bonus) << "the clean-up and the bonus, and any achievement's reward";
    EXPECT_FALSE(SummaryShows()) << "closed by B";
    EXPECT_EQ(Input::LastDevice(), InputDevice::Controller);
    EXPECT_EQ(game.shortcuts, 2) << "the company and the project; the rest is played";
    Shot("controller-after");
}

} // namespace
} // namespace bw::driver
