/*
 * Sends text commands to a driver running the whole game and checks the JSON that comes back. Each
 * line goes through Execute, and the driver keeps its state from one line to the next, so a test
 * reads as a session: a wait lets the game run, and later commands see what earlier ones did.
 * Between them the tests cover refused lines, the state report, taps and touches on widgets built
 * in the test, and a walk through the menus into a new game.
 */
#include "driver/commands.h"
#include "engine/core/failures.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/controls/button.h"
#include "engine/widgets/graphics/image.h"
#include "engine/widgets/graphics/text.h"
#include "support/temp_folder.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace bw::driver {
namespace {

using testing::HasSubstr;

class CommandsTest : public testing::Test {
protected:
    // Executes one line and parses its answer, checking that the ok flag in the JSON agrees with
    // the one beside it. A refused command is no failure here, so callers must look at "ok"
    // themselves.
    nlohmann::json Run(std::string_view line) {
        const Answer answer = Execute(driver, line);
        nlohmann::json json = nlohmann::json::parse(answer.json);
        EXPECT_EQ(answer.ok, json["ok"].get<bool>());
        return json;
    }

    // Must stay declared before the driver, which takes its path when built and is destroyed
    // first.
    TempFolder dataDir;
    Driver driver{{.dataDir = dataDir.path()}};
};

TEST_F(CommandsTest, ABadLineGetsAClearErrorAndTheDriverGoesOn) {
    struct Case {
        const char* line;
        const char* error;
    };
    // Some of these parse and fail only on their range: 1e9 is a number but too long a wait, and
    // 5000 lies beyond the screen's 1280. "nan" is refused as a number at all.
    const Case cases[] = {
        {"", "the line is empty"},
        {"jump", "there is no command jump"},
        {"wait", "usage: wait SECONDS"},
        {"wait soon", "\"soon\" is not a number"},
        {"wait -1", "a time lies between 0"},
        {"wait 1e9", "a time lies between 0"},
        {"touch down 0 100", "usage: touch down ID X Y"},
        {"touch down -1 100 100", "a finger's ID is 0 or more"},
        {"touch move 0 5000 100", "a point on the screen lies within 1280x720"},
        {"touch down 0 nan 3", "\"nan\" is not a number"},
        {"key down NoSuchKey", "there is no key \"NoSuchKey\""},
        {"key sideways W", "usage: key down NAME | key up NAME | key press NAME"},
        {"pad trigger 1", "a controller has no \"trigger\""},
        {"tap \"Not There\"", "the control \"Not There\" is not on the screen"},
        {"tap \"unclosed", "a quote is not closed"},
        {"screenshot /no/such/folder/shot.png", "cannot write /no/such/folder/shot.png"},
        {"record /no/such/folder/sound.wav 0.1", "cannot write /no/such/folder/sound.wav"},
    };
    for (const Case& c : cases) {
        const nlohmann::json answer = Run(c.line);
        EXPECT_FALSE(answer["ok"]) << c.line;
        // A missing "error" reads as an empty text, which fails the match instead of breaking the
        // lookup.
        EXPECT_THAT(answer.value("error", ""), HasSubstr(c.error)) << c.line;
    }
    EXPECT_TRUE(Run("wait 0.1")["ok"]);
    // Refused lines don't count as errors of the driver.
    EXPECT_EQ(driver.errors(), 0);
}

TEST_F(CommandsTest, StateTellsWhatTheGameHasNow) {
    const nlohmann::json state = Run("state");
    EXPECT_EQ(state["scene"], "Boot");
    EXPECT_EQ(state["errors"], 0);
    EXPECT_EQ(state["shortcuts"], 0);
    EXPECT_EQ(state["hash"].get<std::string>().size(), 16u);

    // A view command that succeeds is counted as a shortcut.
    EXPECT_TRUE(Run("view 0 10 0 45 20")["ok"]);
    EXPECT_EQ(Run("state")["shortcuts"], 1);
}

TEST_F(CommandsTest, ATapReachesAVisibleControlAsAFingerWould) {
    Run("wait 0.1"); // The boot scene goes straight on to the next, which would take the screen with it.
    Object& screen = Object::Create("Screen");
    screen.Add<WidgetRect>();
    screen.Add<Canvas>().sortOrder = 1000; // Above whatever the game's first screen shows.
    Object& go = screen.Child("Go");
    go.Add<WidgetRect>().Pin(anchor::kCenter, {}, {200, 60});
    auto& button = go.Add<Button>();
    button.targetGraphic = go.Add<Image>();
    go.Child("Label").Add<WidgetRect>().Fill();
    go.Find("Label")->Add<Text>("Start");
    int clicks = 0;
    button.onClick.Add([&] { ++clicks; });
    Run("wait 0.1");

    // Only this screen's own controls: the game's first screens may show theirs too.
    const nlohmann::json shown = Run("widgets");
    nlohmann::json widgets = nlohmann::json::array();
    for (const nlohmann::json& widget : shown["widgets"])
        if (widget["path"].get<std::string>().starts_with("Screen/")) widgets.push_back(widget);
    ASSERT_EQ(widgets.size(), 2u);
    EXPECT_EQ(widgets[0]["path"], "Screen/Go");
    // The button has no text of its own; this comes from the label below it.
    EXPECT_EQ(widgets[0]["text"], "Start");
    // Centred on a screen of 1280x720: (1280 - 200) / 2 = 540 and (720 - 60) / 2 = 330.
    EXPECT_EQ(widgets[0]["rect"], nlohmann::json({540, 330, 200, 60}));
    // A control can be named by its text or by its path, and each tap clicks once.
    EXPECT_TRUE(Run("tap Start")["ok"]);
    EXPECT_TRUE(Run("tap Screen/Go")["ok"]);
    EXPECT_EQ(clicks, 2);

    // A finger of its own, held down and lifted over the button, clicks it too.
    Run("touch down 0 640 360");
    Run("wait 0.1");
    Run("touch up 0 640 360");
    Run("wait 0.1");
    EXPECT_EQ(clicks, 3);

    button.SetInteractable(false);
    EXPECT_THAT(Run("tap Start").value("error", ""), HasSubstr("is disabled"));
    EXPECT_EQ(clicks, 3);
}

TEST_F(CommandsTest, TextTypedIntoAFieldIsThereForTheNextTap) {
    // Tries the tap up to 60 times, a quarter of a second of waiting after each refusal, so a
    // screen has some 15 seconds to appear.
    const auto tapWhenShown = [&](std::string_view target) {
        for (int attempt = 0; attempt < 60; ++attempt) {
            if (Run(fmt::format("tap {}", target))["ok"]) return true;
            Run("wait 0.25");
        }
        return false;
    };
    ASSERT_TRUE(tapWhenShown("Continue"));
    ASSERT_TRUE(tapWhenShown("NewProfileRow"));
    ASSERT_TRUE(tapWhenShown("Menu/NewProfile/Safe/Body/Card/Name"));
    // No wait between the letters and the tap that founds the company, as a quick player's fingers go.
    EXPECT_TRUE(Run("type Brickworks")["ok"]);
    EXPECT_TRUE(Run("tap Create")["ok"]);
    Run("wait 3");
    EXPECT_EQ(Run("state")["scene"], "Game_final");
}

} // namespace
} // namespace bw::driver
