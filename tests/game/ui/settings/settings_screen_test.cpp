#include "../menus/menu_fixture.h"
#include "engine/input/synthetic_input.h"
#include "engine/platform/localization.h"
#include "engine/render/environment.h"
#include "engine/scene/find.h"
#include "engine/widgets/controls/slider.h"
#include "engine/widgets/controls/toggle.h"
#include "game/session/game_settings.h"
#include "game/ui/settings/game_quality.h"
#include "game/ui/settings/ui_settings.h"
#include "game/ui/tutorial/tutorial_manager.h"
#include "game/ui/tutorial/tutorial_setting.h"

#include <cmath>

namespace bw {
namespace {

constexpr int kFinger = 1;

/// The settings as the player reaches them: from the company list's header.
class SettingsScreenTest : public MenuTest {
protected:
    void OpenSettings() {
        StartGame(false);
        TapControlAt("Header/Settings");
        ASSERT_TRUE(Settings().object().activeInHierarchy());
    }

    static UISettings& Settings() { return *FindFirst<UISettings>(Inactive::Include); }

    /// A finger put down on a slider at a share of its width, and lifted.
    void Slide(std::string_view pathEnd, float share) {
        for (const VisibleWidget& widget : Visible()) {
            if (!widget.control || !widget.path.ends_with(pathEnd)) continue;
            const Vec2 at{widget.rect.x + share * widget.rect.width, widget.rect.y + widget.rect.height / 2};
            SyntheticInput::FingerDown(kFinger, at);
            Tick(2);
            SyntheticInput::FingerUp(kFinger, at);
            Tick(2);
            return;
        }
        FAIL() << "no slider at " << pathEnd;
    }

    static bool QualityShown(GameQuality::QualityTypes quality) {
        for (const Ref<GameQuality> toggle : FindAll<GameQuality>(Inactive::Include))
            if (toggle->quality == quality) return toggle->Get<Toggle>()->isOn();
        return false;
    }

    void CloseSettings() { TapControlAt("Settings/Safe/Header/Back"); }
};

TEST_F(SettingsScreenTest, EveryChoiceIsShownAgainAndActsAfterARestart) {
    OpenSettings();
    Slide("Sound/Slider", 0);
    Slide("Music/Slider", 0.5f);
    Tap("Low");
    Tap("Off");
    TapControlAt("SeasonLook/Controls/Previous");
    TapControlAt("Steering/Controls/Previous");
    Tap("SAE");
    Slide("Sensitivity/Slider", 0.99f);
    TapControlAt("Vibration/Switch");
    CloseSettings();

    StartAgain();
    OpenSettings();
    const GameSettings& settings = GameSettings::Instance();
    EXPECT_EQ(settings.GetSoundValue(), 0) << "a finger at the left end is silence";
    EXPECT_NEAR(settings.GetMusicValue(), 0.5f, 0.1f);
    EXPECT_EQ(Settings().soundSlider->value(), settings.GetSoundValue());
    EXPECT_EQ(Settings().musicSlider->value(), settings.GetMusicValue());
    EXPECT_EQ(settings.GetGraphicsQuality(), GameSettings::kLowQuality);
    EXPECT_EQ(Environment::Current().qualityLevel, Environment::kLowQuality);
    EXPECT_TRUE(QualityShown(GameQuality::QualityTypes::LOW));
    EXPECT_FALSE(QualityShown(GameQuality::QualityTypes::HIGH));
    EXPECT_EQ(settings.GetGraphicMode(), 2) << "one step left of the first look is the last";
    EXPECT_TRUE(Shows("SUMMER"));
    EXPECT_EQ(settings.GetSteeringValue(), 2);
    EXPECT_TRUE(Shows("TILT"));
    EXPECT_EQ(settings.GetExcavatorSteering(), GameSettings::ExcavatorSteering::SAE);
    for (const UISettings::SteeringToggles& entry : Settings().toggles)
        EXPECT_EQ(entry.toggle->isOn(), entry.steeringType == GameSettings::ExcavatorSteering::SAE);
    EXPECT_NEAR(settings.GetSensitvityValue(), 2, 0.05f) << "a finger at the right end is the keenest";
    EXPECT_EQ(Settings().sensitivitySlider->value(), settings.GetSensitvityValue());
    EXPECT_FALSE(settings.GetVibrationValue());
    EXPECT_FALSE(Settings().vibration->isOn());

    // The tutorial's switch is only kept: its pages come all the same.
    EXPECT_EQ(settings.GetTutorialState(), int(TutorialActive::TutorialState::OFF));
    const int due = TutorialManager::Instance()->currentTutorial;
    TutorialManager::TriggerTutorial(due);
    EXPECT_EQ(TutorialManager::Instance()->currentTutorial, due + 1);
}

TEST_F(SettingsScreenTest, TheLastQualityChosenStaysEvenWhenThePanelClosesAtOnce) {
    OpenSettings();
    Tap("Medium");
    Wait(GameQuality::kApplyDelay + 0.1f);
    EXPECT_EQ(GameSettings::Instance().GetGraphicsQuality(), GameSettings::kMediumQuality);

    // The second release comes first in the panel's order of children, and is the one to keep.
    Tap("High");
    Tap("Low");
    EXPECT_EQ(GameSettings::Instance().GetGraphicsQuality(), GameSettings::kMediumQuality) << "not before its time";
    CloseSettings();
    Tick(2);
    EXPECT_EQ(GameSettings::Instance().GetGraphicsQuality(), GameSettings::kLowQuality);
    EXPECT_EQ(Environment::Current().qualityLevel, Environment::kLowQuality);
}

TEST_F(SettingsScreenTest, TheLanguageIsChosenFromTheSettingsAndLeadsBackToThem) {
    OpenSettings();
    Tap("English");
    Tap("Deutsch");
    Tap("Weiter");
    EXPECT_TRUE(Settings().object().activeInHierarchy());
    EXPECT_TRUE(Shows("Einstellungen"));
    EXPECT_TRUE(Shows("NACH KALENDER"));
    EXPECT_THAT(Localization::MissingTerms(), testing::IsEmpty());
}

} // namespace
} // namespace bw
