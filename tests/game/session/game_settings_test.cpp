/*
 * Checks how the settings start, how they clean what was stored, when they announce a change and
 * what survives a restart. The settings are first read when Instance is called, so tests can store
 * preferences beforehand. Restart stands for leaving and reopening the game: it makes the next
 * Instance read the stored values again, and it also drops the listeners.
 */
#include "game/session/game_settings.h"

#include "engine/platform/device.h"
#include "engine/platform/preferences.h"
#include "engine/render/environment.h"
#include "support/engine_test.h"

namespace bw {
namespace {

class GameSettingsTest : public EngineTest {
protected:
    // Listening starts before a test first calls Instance, so the announcement made while the
    // settings are first set up is counted too.
    GameSettingsTest() { CountAnnouncements(); }

    /// After a restart, since the listeners die with the application.
    void CountAnnouncements() {
        GameSettings::OnGameSettingsChanged.Add([this] { ++announcements; });
    }

    int announcements = 0;
};

TEST_F(GameSettingsTest, AFirstRunStoresTheMediumQualityAndAnnouncesIt) {
    const GameSettings& settings = GameSettings::Instance();
    EXPECT_EQ(settings.GetSoundValue(), 1);
    EXPECT_EQ(settings.GetSensitvityValue(), 1);
    EXPECT_EQ(settings.GetSteeringValue(), 0);
    EXPECT_TRUE(settings.GetVibrationValue());
    EXPECT_EQ(settings.GetUnits(), "km");
    EXPECT_EQ(settings.GetGraphicsQuality(), GameSettings::kMediumQuality);
    EXPECT_EQ(Environment::Current().qualityLevel, Environment::kMediumQuality);
    // The fallback of -1 tells a stored medium quality of 1 from a key that was never written.
    EXPECT_EQ(Preferences::GetInt("GraphicsQuality", -1), 1);
    EXPECT_EQ(announcements, 1);
}

TEST_F(GameSettingsTest, StoredValuesAreReadAndCleaned) {
    struct Case {
        const char* key;
        int stored;
        std::function<int(const GameSettings&)> read;
        int expected;
    };
    // For vibration just 1 means on, so a stored 2 reads as off. Negative steering and graphic
    // modes become 0, while a quality of 7 is kept as it is. The level in the environment is a
    // separate value: a stored quality of 0 gives level 1 there.
    const Case cases[] = {
        {"Vibration", 2, [](const GameSettings& s) { return int(s.GetVibrationValue()); }, 0},
        {"Vibration", 1, [](const GameSettings& s) { return int(s.GetVibrationValue()); }, 1},
        {"SteeringValue", -3, [](const GameSettings& s) { return s.GetSteeringValue(); }, 0},
        {"GraphicMode", -1, [](const GameSettings& s) { return s.GetGraphicMode(); }, 0},
        {"GraphicsQuality", 0, [](const GameSettings&) { return Environment::Current().qualityLevel; }, 1},
        {"GraphicsQuality", 7, [](const GameSettings& s) { return s.GetGraphicsQuality(); }, 7},
        {"Metrics", 1, [](const GameSettings& s) { return int(s.GetUnits() == "miles"); }, 1},
    };
    for (const Case& c : cases) {
        Preferences::SetInt(c.key, c.stored);
        Tick();
        Restart();
        EXPECT_EQ(c.read(GameSettings::Instance()), c.expected) << c.key << " = " << c.stored;
        // The key is removed so that a value from one case cannot reach the next.
        Preferences::DeleteKey(c.key);
    }
}

TEST_F(GameSettingsTest, SomeSettersAnnounceEveryCallAndOthersOnlyAChange) {
    GameSettings& settings = GameSettings::Instance();
    // The order matters twice: the results are matched by position with the array below, and the
    // second excavator call has to repeat the value set by the first to show that it stays silent.
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"sound", [&] { settings.SetSoundValue(settings.GetSoundValue()); }},
        {"vibration", [&] { settings.SetVibrationValue(settings.GetVibrationValue()); }},
        {"metrics", [&] { settings.SetMetrics(settings.GetMetrics()); }},
        {"quality", [&] { settings.SetGraphicsQuality(settings.GetGraphicsQuality()); }},
        {"excavator", [&] { settings.SetExcavatorSteeringISO(GameSettings::ExcavatorSteering::SAE); }},
        {"excavator again", [&] { settings.SetExcavatorSteeringISO(GameSettings::ExcavatorSteering::SAE); }},
    };
    const int expected[] = {1, 1, 0, 0, 1, 0};
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        // This also discards the announcement made when the settings were first set up.
        announcements = 0;
        cases[i].second();
        EXPECT_EQ(announcements, expected[i]) << cases[i].first;
    }
}

TEST_F(GameSettingsTest, SettingsOutliveARestartAndTheQualityFollowsTheMemory) {
    GameSettings& settings = GameSettings::Instance();
    settings.SetMusicValue(0.3f);
    settings.SetGraphicModeValue(2);
    settings.SetExcavatorSteeringISO(GameSettings::ExcavatorSteering::ISO);
    settings.SetVibrationValue(false);
    Tick();
    Restart();
    // The settings are fetched again after the restart, so these values come from storage and not
    // from the object that was changed above.
    const GameSettings& restored = GameSettings::Instance();
    EXPECT_EQ(restored.GetMusicValue(), 0.3f);
    EXPECT_EQ(restored.GetGraphicModeName(), "SUMMER");
    EXPECT_EQ(restored.GetExcavatorSteering(), GameSettings::ExcavatorSteering::ISO);
    EXPECT_FALSE(restored.GetVibrationValue());

    // The values sit on the limits, which belong to the lower quality: 4096 MB still gives 1, and
    // a single megabyte more gives 2.
    for (const auto& [memoryMb, quality] : {std::pair{2048, 0}, {4096, 1}, {4097, 2}}) {
        Device::Simulate(memoryMb, "English");
        GameSettings::Instance().SetDefaultGraphicSettings();
        EXPECT_EQ(GameSettings::Instance().GetGraphicsQuality(), quality) << memoryMb << " MB";
    }
    // Mode 2 has the name SUMMER, but 3 has none of its own and falls back to the default text.
    GameSettings::Instance().SetGraphicModeValue(3);
    EXPECT_EQ(GameSettings::Instance().GetGraphicModeName(), "Default");
}

} // namespace
} // namespace bw
