/*
 * Checks that a page words its description for the device in use: the plain text for touch, and
 * the _KEYS text, with the bound control put in for the name in braces, for the others. If that
 * action has no control, the plain text is used instead.
 */
#include "engine/input/input_map.h"
#include "engine/platform/localization.h"
#include "game/ui/tutorial/tutorial_ui.h"
#include "support/engine_test.h"

namespace bw {
namespace {

using TutorialTextsTest = EngineTest;

TEST_F(TutorialTextsTest, APageNamesTheControlOfTheDeviceInUse) {
    Localization::AddTerm("TUTORIAL_OPENMAP_DESCRIPTION", {"Tap the map button."});
    Localization::AddTerm("TUTORIAL_OPENMAP_DESCRIPTION_KEYS", {"Press {Map} for the map."});
    Localization::AddTerm("TUTORIAL_UNBOUND_DESCRIPTION", {"Tap it."});
    Localization::AddTerm("TUTORIAL_UNBOUND_DESCRIPTION_KEYS", {"Press {NoSuchAction}."});
    TutorialPage map;
    map.name = "Open Map";
    TutorialPage unbound;
    unbound.name = "Unbound";
    // The controller's caption is read from the input map, so rebinding the action does not break
    // the test. It must not be empty, or there would be no control to name.
    const std::string pad = InputMap::Caption("Map", InputDevice::Controller);
    ASSERT_FALSE(pad.empty());
    struct Case {
        const TutorialPage& page;
        InputDevice device;
        std::string text;
    };
    const Case cases[] = {
        {map, InputDevice::Touch, "Tap the map button."},
        {map, InputDevice::Keys, "Press <b>M</b> for the map."},
        {map, InputDevice::Mouse, "Press <b>M</b> for the map."},
        {map, InputDevice::Controller, "Press <b>" + pad + "</b> for the map."},
        {unbound, InputDevice::Keys, "Tap it."}, // no key to name: the page says it as for a finger
    };
    for (const Case& c : cases) EXPECT_EQ(c.page.Description(c.device), c.text) << c.page.name << " " << int(c.device);
}

} // namespace
} // namespace bw
