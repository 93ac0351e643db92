/*
 * Sets the simulated clock to a chosen day, loads a small scene with a sun, a piece of terrain and
 * the seasons, and reads back what the day brings. LevelOn does the setting up for both tests and
 * returns the scene's SeasonEvents, while Snow reads the strength of the snow from the
 * environment's globals. One test goes through days in and out of winter, the other sets a summer
 * look on a winter day.
 */
#include "content/level/seasons.h"
#include "engine/platform/localization.h"
#include "engine/render/environment.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene.h"
#include "engine/scene/scenes.h"
#include "game/construction/season_events.h"
#include "game/session/game_settings.h"
#include "support/engine_test.h"

#include <fmt/format.h>

namespace bw {
namespace {

constexpr int kSummerMode = 2; ///< Of the graphics-mode setting.
constexpr int kReward = 10000;

/// The level's seasons as the game ships them, over a sun and a patch of terrain.
class ShippedSeasonsTest : public EngineTest {
protected:
    Ref<SeasonEvents> LevelOn(DateTime now) {
        // The clock comes before the load, so that the seasons start on this day and not on the
        // one before it.
        Clock::Simulate(now);
        Scenes::Define("Seasons", [](Scene& scene) {
            scene.Root("Sun").Add<Sun>();
            scene.Root("Terrain").Child("Piece").Add<MeshRenderer>(nullptr, Material::Make());
            level::AddSeasons(scene);
        });
        Scenes::Load("Seasons");
        Tick(3);
        return SeasonEvents::GetInstance();
    }

    static float Snow() { return Environment::Current().globals.GetFloat("_SnowStrength"); }
};

DateTime On(int year, int month, int day) { return DateTime::From({year, month, day, 12}); }

TEST_F(ShippedSeasonsTest, WinterComesEveryYearAcrossTheNewYearWithSnowAndABonusAndNothingElseIsCalled) {
    struct Case {
        DateTime day;
        bool winter;
    };
    // The pairs around 1 December and 1 March pin both ends of the winter to the day, and 2031
    // shows that it is not tied to one year.
    const Case cases[] = {
        {On(2026, 11, 30), false}, {On(2026, 12, 1), true}, {On(2027, 1, 1), true},
        {On(2027, 2, 28), true},   {On(2027, 3, 1), false}, {On(2031, 1, 10), true},
        {On(2026, 7, 1), false}, // Summer is a look that only the player's setting calls.
    };
    for (const Case& c : cases) {
        const auto split = c.day.Split();
        SCOPED_TRACE(fmt::format("{}-{}-{}", split.year, split.month, split.day));
        const Ref<SeasonEvents> seasons = LevelOn(c.day);
        ASSERT_TRUE(seasons);
        EXPECT_EQ(seasons->GetSeasonID(), c.winter ? std::optional<std::string>("WINTER") : std::nullopt);
        EXPECT_EQ(Snow() > 0, c.winter);
        // In winter a fifth is added: 10000 gives 2000, the "20 %" that the message must name.
        const SeasonEvents::Bonus bonus = seasons->GetSeasonBonus(kReward);
        EXPECT_EQ(bonus.coins, c.winter ? kReward / 5 : 0);
        if (c.winter) {
            // The summary books the bonus under its label, translated as a step's name.
            EXPECT_TRUE(Localization::HasTerm(Localization::Term("CONSTRUCTION_TASK_", bonus.label)));
            EXPECT_THAT(seasons->GetSeasonMsg().value_or(""), testing::HasSubstr("20 %"));
            ASSERT_TRUE(seasons->sunLight);
            EXPECT_LT(seasons->sunLight->intensity, 1);
        }
    }
}

TEST_F(ShippedSeasonsTest, TheSummerLookClearsTheSnowButWinterStillPays) {
    // Set before the level loads, so that the seasons find the mode when they start.
    GameSettings::Instance().SetGraphicModeValue(kSummerMode);
    const Ref<SeasonEvents> seasons = LevelOn(On(2027, 1, 20));
    ASSERT_TRUE(seasons);
    EXPECT_EQ(Snow(), 0);
    // The look and the bonus are decided apart: the snow is gone, yet the 2000 coins are still
    // paid.
    EXPECT_EQ(seasons->GetSeasonBonus(kReward).coins, kReward / 5);
}

} // namespace
} // namespace bw
