/*
 * Checks which season a simulated date falls in, what bonus and message it gives and how it
 * changes the town's look. Winter() and Summer() supply the settings, and Level() sets the clock
 * before it activates the component, because the season is decided then. The bonus and the
 * season's name follow the calendar, while snow and light can also be forced by the graphics mode.
 */
#include "game/construction/season_events.h"

#include "engine/render/environment.h"
#include "engine/render/mesh_renderer.h"
#include "game/session/game_settings.h"
#include "support/engine_test.h"

namespace bw {
namespace {

constexpr int kWinterMode = 1; ///< Of the graphics-mode setting.

// A yearly window of 90 days from 1 December, so it runs into the next year. Tests copy it and
// change single fields.
SeasonEvents::SeasonSetting Winter() {
    SeasonEvents::SeasonSetting winter;
    winter.seasonID = "winter";
    winter.GraphicChangesName = "winter";
    winter.callable = true;
    winter.cycle = true;
    winter.startMonth = 12;
    winter.startDay = 1;
    winter.length = 90;
    winter.constructionBonusMsg = "SEASON_BONUS";
    // Just the part after the decimal point is paid: 1.25 stands for 25 %.
    winter.constructionBonusPercent = 1.25f;
    winter.coinStoreSeasonMSG = "Winter: {1} % more for every finished job";
    winter.lightIntens = 0.8f;
    winter.globalShaderProperties = {{"_SnowStrength", 1}, {"_SnowRange", 0.6f}, {"_SnowBorder", 0.2f}};
    return winter;
}

// Sets no start date, length or bonus; the tests use it for the look of a town without snow.
SeasonEvents::SeasonSetting Summer() {
    SeasonEvents::SeasonSetting summer;
    summer.seasonID = "summer";
    summer.GraphicChangesName = "SUMMER";
    summer.globalShaderProperties = {{"_SnowStrength", 0}, {"_SnowRange", 0}, {"_SnowBorder", 1}};
    return summer;
}

class SeasonsTest : public EngineTest {
protected:
    /// The level's seasons, decided at the given moment.
    SeasonEvents& Level(DateTime now, std::vector<SeasonEvents::SeasonSetting> seasons) {
        Clock::Simulate(now);
        Object& root = Object::Create("Seasons");
        root.SetActive(false);
        SeasonEvents& events = root.Add<SeasonEvents>();
        events.seasons = std::move(seasons);
        events.terrain = Object::Create("Terrain").Add<MeshRenderer>(nullptr, Material::Make());
        events.sunLight = Object::Create("Sun").Add<Sun>();
        root.SetActive(true);
        Tick();
        return events;
    }

    // Read from the environment's global shader values, so it reflects whichever component wrote
    // them last.
    static float Snow() { return Environment::Current().globals.GetFloat("_SnowStrength"); }
};

DateTime On(int year, int month, int day, int hour = 0, int minute = 0, int second = 0) {
    return DateTime::From({year, month, day, hour, minute, second});
}

TEST_F(SeasonsTest, AWindowIsInSeasonFromItsFirstMidnightToItsLastDayIncludedAndAYearlyOneSpansTheNewYear) {
    SeasonEvents::SeasonSetting once = Winter();
    once.cycle = false;
    once.startYear = 2023;
    once.length = 10;
    SeasonEvents::SeasonSetting never = Winter();
    never.callable = false;
    struct Case {
        const SeasonEvents::SeasonSetting& season;
        DateTime now;
        bool inSeason;
    };
    const SeasonEvents::SeasonSetting yearly = Winter();
    // The end is the start plus the length, that moment included: ten days from 1 December end on
    // the 11th at 00:00:00, and one second later is out. The yearly season on 15 January 2031
    // began in December 2030, so the year before has to be considered too.
    const Case cases[] = {
        {once, On(2023, 11, 30, 23, 59, 59), false}, {once, On(2023, 12, 1), true},
        {once, On(2023, 12, 11), true},              {once, On(2023, 12, 11, 0, 0, 1), false},
        {once, On(2024, 12, 5), false},              {yearly, On(2031, 1, 15), true},
        {yearly, On(2030, 12, 1), true},             {yearly, On(2031, 2, 28, 23), true},
        {yearly, On(2031, 11, 15), false},           {yearly, On(2031, 7, 1), false},
        {never, On(2031, 1, 15), false},
    };
    for (const Case& c : cases) {
        Clock::Simulate(c.now);
        EXPECT_EQ(SeasonEvents::IsSeason(c.season), c.inSeason) << c.now.ToIso();
    }
}

TEST_F(SeasonsTest, TheCurrentSeasonPaysTheFractionOfItsPercentAndSaysSoInItsMessage) {
    SeasonEvents& events = Level(On(2027, 1, 10), {Summer(), Winter()});
    ASSERT_EQ(events.GetSeasonID(), "winter");
    // The {1} in the message is replaced by the percentage, 0.25 * 100 = 25.
    EXPECT_EQ(events.GetSeasonMsg(), "Winter: 25 % more for every finished job");
    const SeasonEvents::Bonus bonus = events.GetSeasonBonus(10000);
    EXPECT_EQ(bonus.label, "SEASON_BONUS");
    // 10000 * 0.25 = 2500.
    EXPECT_EQ(bonus.coins, 2500);
    // From 1 December 2026 for 90 days.
    EXPECT_NEAR(events.GetTimeTillDate(), (On(2027, 3, 1).SecondsSince(On(2027, 1, 10))), 1);

    struct Case {
        float percent;
        int reward, coins;
    };
    // 2.0 has no fraction and pays nothing, 999 * 0.1 = 99.9 is cut to 99 coins, and a negative
    // percent pays 0 rather than taking coins away.
    for (const Case c : {Case{2.0f, 5000, 0}, Case{0.1f, 999, 99}, Case{-0.2f, 1000, 0}}) {
        SeasonEvents::SeasonSetting winter = Winter();
        winter.constructionBonusPercent = c.percent;
        SeasonEvents& level = Level(On(2027, 1, 10), {winter});
        EXPECT_EQ(level.GetSeasonBonus(c.reward).coins, c.coins) << c.percent;
    }
}

TEST_F(SeasonsTest, OutOfSeasonNothingIsPaidAndTheTownHasNoSnow) {
    SeasonEvents& events = Level(On(2027, 7, 10), {Winter(), Summer()});
    // Summer is in the list but does not count as a current season, so there is no name, message
    // or bonus.
    EXPECT_FALSE(events.GetSeasonID());
    EXPECT_FALSE(events.GetSeasonMsg());
    EXPECT_EQ(events.GetSeasonBonus(10000).coins, 0);
    EXPECT_EQ(events.GetTimeTillDate(), 0);
    EXPECT_EQ(Snow(), 0);
    // The value comes from Summer's settings, which shows that its look is applied although it is
    // not in season.
    EXPECT_EQ(Environment::Current().globals.GetFloat("_SnowBorder"), 1);
}

TEST_F(SeasonsTest, TheCalendarsWinterBringsSnowAndAForcedModeChangesOnlyTheLook) {
    SeasonEvents& winter = Level(On(2027, 1, 10), {Summer(), Winter()});
    EXPECT_EQ(Snow(), 1);
    EXPECT_FLOAT_EQ(winter.sunLight->intensity, 0.8f);
    // The shader values are global and would outlive the component, so its removal has to reset
    // them. The tick lets the destruction take effect.
    winter.object().Destroy();
    Tick();
    EXPECT_EQ(Snow(), 0) << "the next scene starts without snow";

    // Set before the level is built, as the look is chosen when the component starts.
    GameSettings::Instance().SetGraphicModeValue(kWinterMode);
    SeasonEvents& forced = Level(On(2027, 7, 10), {Summer(), Winter()});
    EXPECT_EQ(Snow(), 1);
    EXPECT_FALSE(forced.GetSeasonID()) << "July is no season, whatever the look";
    EXPECT_EQ(forced.GetSeasonBonus(10000).coins, 0);
}

} // namespace
} // namespace bw
