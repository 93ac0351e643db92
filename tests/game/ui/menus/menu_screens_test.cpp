#include "content/screens/kit/basics.h"
#include "content/screens/menus/pause.h"
#include "engine/platform/localization.h"
#include "engine/platform/preferences.h"
#include "engine/platform/screen.h"
#include "game/session/scene_names.h"
#include "game/ui/profiles/ui_language_selection.h"
#include "game/ui/startup/ui_pause.h"
#include "game/session/storage/profiles.h"
#include "menu_fixture.h"

#include <fmt/format.h>

#include <regex>

namespace bw {
namespace {

struct ScreenSize {
    const char* name;
    int width, height;
};

constexpr ScreenSize kSizes[] = {{"4:3", 960, 720}, {"16:9", 1280, 720}, {"21:9", 1680, 720}};

/// What the player typed may be longer than its place, and then ends in an ellipsis; nothing else may be cut.
bool IsCompanyName(const VisibleWidget& widget) { return widget.path.ends_with("/Name"); }

bool LooksLikeATerm(const std::string& text) {
    static const std::regex term("[A-Z0-9]+(_[A-Z0-9]+)+");
    return std::regex_match(text, term);
}

class MenuScreensTest : public MenuTest {
protected:
    /// Every text and control of the screen is whole, on the screen, in words, and large enough for a finger.
    void ExpectFits(std::string_view screen) {
        const std::string where = fmt::format("{} at {} in {}", screen, size.name, Localization::CurrentLanguage());
        int controls = 0;
        for (const VisibleWidget& widget : Visible()) {
            EXPECT_FALSE(widget.offScreen) << widget.path << " leaves the screen on " << where;
            EXPECT_FALSE(widget.cut && !IsCompanyName(widget)) << widget.path << " is cut on " << where;
            EXPECT_FALSE(LooksLikeATerm(widget.text)) << widget.path << " shows " << widget.text << " on " << where;
            if (!widget.control) continue;
            ++controls;
            // A control that takes no input, such as a progress bar, needs no room for a finger.
            if (size.height == 720 && size.width == 1280 && widget.enabled) {
                EXPECT_GE(std::min(widget.rect.width, widget.rect.height), 56) << widget.path << " on " << where;
            }
        }
        EXPECT_GT(controls, 0) << where << " has nothing to work";
        EXPECT_THAT(Localization::MissingTerms(), testing::IsEmpty()) << where;
    }

    void Start(ScreenSize screenSize) {
        size = screenSize;
        StartAgain();
        // Each round is a first run again.
        Preferences::DeleteKey(UILanguageSelection::kSelectedKey);
        for (const auto& company : StoredCompanies()) Profiles::Instance().DeleteProfile(*company);
        Screen::SetSize(size.width, size.height);
        StoreNamed("Grün & Söhne <b>Bau</b>");
        StoreNamed(std::string(200, 'W'));
    }

    void StoreNamed(std::string name);

    ScreenSize size{};
};

TEST_F(MenuScreensTest, EveryMenuScreenFitsEachShapeOfScreenInEachLanguage) {
    for (const ScreenSize screenSize : kSizes) {
        for (const auto& [language, words] : std::vector<std::pair<std::string, std::vector<std::string>>>{
                 {"English", {"Continue", "Cancel", "Your companies"}},
                 {"Deutsch", {"Weiter", "Abbrechen", "Deine Firmen"}}}) {
            Start(screenSize);
            StartGame();
            ExpectFits("the choice of language");
            Tap(language);
            Tap(words[0]);
            ExpectFits("the companies");
            TapControlAt("Header/Settings");
            ExpectFits("the settings");
            TapControlAt("Settings/Safe/Header/Credits");
            ExpectFits("the credits");
            TapControlAt("Credits/Safe/Header/Back");
            TapControlAt("Settings/Safe/Header/Back");
            TapControlAt("Profile Grün & Söhne <b>Bau</b>/Line/Backups");
            ExpectFits("the backups");
            TapControlAt("Backups/Safe/Header/Back");
            TapControlAt("Header/FromCloud");
            ExpectFits("the cloud popup");
            TapControlAt("Cloud/Card/Back");
            TapControlAt("Profile Grün & Söhne <b>Bau</b>/Line/Delete");
            ExpectFits("the question before deleting");
            Tap(words[1]);

            TapControlAt("NewProfileRow");
            ExpectFits("the new company");
            TapControlAt("Card/Create");
            ExpectFits("the reminder of a name");
            TapControlAt("Buttons/Button ok");
            TapControlAt("Card/Create");
            ExpectFits("the suggested name");
            TapControlAt("Buttons/Button no");
            TapControlAt("NewProfile/Safe/Header/Back");
            EXPECT_TRUE(Shows(words[2]));

            Object& hud = Object::Create("GameHUD");
            screens::AddCanvas(hud);
            screens::BuildPausePanel(hud).panel.object().SetActive(true);
            Tick(2);
            ExpectFits("the pause panel");
            TapControlAt("Pause/Safe/Body/Row/Actions/Settings");
            ExpectFits("the settings in the game");
            hud.DestroyNow();

            TapControlAt("Profile Grün & Söhne <b>Bau</b>/Line/Play");
            ASSERT_TRUE(WaitUntil([] { return IsLoaded(SceneNames::kPreGame); }, 2));
            Tick(2);
            ExpectFits("the loading screen");
        }
    }
}

void MenuScreensTest::StoreNamed(std::string name) {
    auto company = std::make_shared<Profile>();
    company->userName = std::move(name);
    ASSERT_TRUE(Profiles::Instance().SaveProfile(company));
}

} // namespace
} // namespace bw
