/*
 * Plays a new company's first job under a January date and checks winter in two places: the look
 * of the town, then the pay. The date goes in through the driver's settings before the test body
 * starts, so the greeting, the snow and the bonus all follow from it.
 */
#include "driver/world.h"
#include "engine/render/environment.h"
#include "engine/scene/find.h"
#include "engine/widgets/widgets.h"
#include "game/construction/building/building.h"
#include "game/construction/sites/special_building.h"
#include "game/session/records/building_stats.h"
#include "game/session/records/profile.h"
#include "play/play_test.h"

#include <algorithm>
#include <fmt/format.h>

namespace bw::driver {
namespace {

Driver::Settings InJanuary() {
    Driver::Settings settings;
    settings.date = DateTime::From({2027, 1, 10, 12});
    return settings;
}

/// A new company that starts in the middle of winter, which began in the old year.
class WinterPlayTest : public PlayTest {
protected:
    WinterPlayTest() : PlayTest(InJanuary()) {}
};

TEST_F(WinterPlayTest, TheTownLiesUnderSnowAndTheFirstJobFinishedPaysTheWinterBonus) {
    Do("company Acme\nwait 2");
    // An `ASSERT`, since the tap on OK below needs this greeting on screen.
    ASSERT_TRUE(Shows("Winter has come")) << "the season greets the company";
    Do("tap OK\nwait 1");
    EXPECT_GT(Environment::Current().globals.GetFloat("_SnowStrength"), 0) << "the town lies under snow";
    const Ref<SpecialBuilding> site = BusStation();
    ASSERT_TRUE(site);
    const Vec3 at = site->transform().position();
    Do(fmt::format("view {} {} {} 200 30", at.x - 20, at.y + 30, at.z + 50));
    Shot("town-in-snow");
    Do("view game");

    Do("key press M\nwait 1.5");
    ASSERT_TRUE(ScrollUntilShown("Bus Station"));
    Do("tap \"Bus Station\"\nwait 1");
    ASSERT_TRUE(ScrollUntilShown("Take the job"));
    Do("tap \"Take the job\"\nwait 1\ntap \"Facts/TakeJob\"\nwait 4");
    // The skips need a job under way, so a tap that took nothing stops the test here.
    ASSERT_TRUE(site->owned && site->building);
    Do("skip\nwait 2\nskip\nwait 4");
    // The clean-up ends by itself when nothing is left standing on the site.
    if (site->building && !site->finished) Do("operate");
    ASSERT_TRUE(site->finished);
    const std::shared_ptr<BuildingStats> stats = site->stats();
    ASSERT_TRUE(stats);
    // The record's key is "Winter Bonus", while the summary's row reads "Winter bonus"; the two
    // spellings are checked separately. `Contains` comes first, so that a missing bonus is told
    // apart from one of 0.
    ASSERT_TRUE(stats->tasksIncome.Contains("Winter Bonus"));
    EXPECT_GT(stats->tasksIncome["Winter Bonus"], 0);
    EXPECT_TRUE(Shows("Winter bonus")) << "the summary has the bonus's row";
    Shot("bus-station-winter-summary");
}

} // namespace
} // namespace bw::driver
