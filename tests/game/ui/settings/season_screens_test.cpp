#include "content/screens/settings/settings_screens.h"
#include "engine/render/environment.h"
#include "engine/render/mesh_renderer.h"
#include "engine/widgets/graphics/text.h"
#include "game/construction/season_events.h"
#include "game/ui/settings/season_msg.h"
#include "support/engine_test.h"

namespace bw {
namespace {

class SeasonScreensTest : public EngineTest {
protected:
    /// A level whose winter runs from the first of December for 90 days, seen on that date.
    void WinterLevel(DateTime now) {
        Clock::Simulate(now);
        Object& root = Object::Create("Seasons").Hidden();
        SeasonEvents& events = root.Add<SeasonEvents>();
        SeasonEvents::SeasonSetting winter;
        winter.seasonID = "WINTER";
        winter.callable = winter.cycle = true;
        winter.startMonth = 12;
        winter.length = 90;
        winter.coinStoreSeasonMSG = "Every job pays {1} % more";
        winter.constructionBonusPercent = 1.25f;
        events.seasons = {winter};
        events.terrain = Object::Create("Terrain").Add<MeshRenderer>(nullptr, Material::Make());
        events.sunLight = Object::Create("Sun").Add<Sun>();
        root.SetActive(true);
        Tick();
    }

    static Object& Screens() {
        Object& canvas = Object::Create("Canvas").Hidden();
        screens::AddCanvas(canvas);
        screens::BuildSeasonScreens({canvas, "Season"});
        canvas.SetActive(true);
        return *canvas.Find("Season");
    }

    static std::string TextAt(const Object& root, std::string_view path) {
        return root.Find(path)->Get<Text>()->text();
    }
};

TEST_F(SeasonScreensTest, TheRunningSeasonIsAnnouncedWithItsBonusAndTimeLeft) {
    WinterLevel(DateTime::From({2026, 12, 29, 12, 30, 0}));
    Object& season = Screens();
    Tick(2);
    Object& winter = *season.Find("WINTER");
    EXPECT_TRUE(winter.activeSelf());
    EXPECT_FALSE(season.Find("SUMMER")->activeSelf());
    EXPECT_EQ(TextAt(winter, "Card/Message"), "Every job pays 25 % more");
    // The clock has gone on by a few ticks, so less than the half hour is left of the last one.
    EXPECT_EQ(TextAt(winter, "Card/TimeLeft"), "Event will last for another 61 days, 11 hours and 29 minutes.");
    season.parent()->Child("Later"); // a screen that opens later goes under it
    Tick();
    EXPECT_EQ(season.siblingIndex(), season.parent()->childCount() - 1);
}

TEST_F(SeasonScreensTest, NoSeasonShowsNoScreen) {
    WinterLevel(DateTime::From({2026, 7, 1, 12, 0, 0}));
    Object& season = Screens();
    Tick(2);
    EXPECT_FALSE(season.Find("WINTER")->activeSelf());
    EXPECT_FALSE(season.Find("SUMMER")->activeSelf());
}

TEST_F(SeasonScreensTest, TheTimeLeftCountsWholeDaysHoursAndMinutes) {
    for (const auto& [seconds, text] :
         std::vector<std::pair<double, std::string>>{{0, "0 days, 0 hours and 0 minutes"},
                                                     {59.9, "0 days, 0 hours and 0 minutes"},
                                                     {86400 + 3 * 3600 + 4 * 60 + 30, "1 days, 3 hours and 4 minutes"},
                                                     {-5, "0 days, 0 hours and 0 minutes"}})
        EXPECT_EQ(SeasonPanel::Duration(seconds), "Event will last for another " + text + ".") << seconds;
}

} // namespace
} // namespace bw
