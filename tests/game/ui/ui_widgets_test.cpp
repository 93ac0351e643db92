/*
 * Drives the real widget classes under one canvas and checks the state they leave behind. The
 * fixture puts a canvas on a shared root, and the tests hang their widgets below it. Most results
 * need ticks between set-up and check, whereas the upper-case text can be read back at once. Tests
 * that loop over cases destroy their objects at the end of each pass.
 */
#include "content/screens/kit/basics.h"
#include "engine/input/synthetic_input.h"
#include "engine/widgets/layout/layout_group.h"
#include "game/ui/widgets/button_extensions.h"
#include "game/ui/widgets/layout_adjusters.h"
#include "game/ui/widgets/ui_button.h"
#include "game/vehicles/input/ql_input_manager.h"
#include "support/engine_test.h"

namespace bw {
namespace {

using namespace screens;

class UIWidgetsTest : public EngineTest {
protected:
    UIWidgetsTest() { AddCanvas(root); }

    Object& root = Object::Create("Screen");
};

TEST_F(UIWidgetsTest, AnInputButtonClicksOnlyWhatATouchCouldClick) {
    Object::Create("Input").Add<QLInputManager>();
    Object& tip = Box({root, "Tip"}).object();
    tip.Add<Image>();
    auto& button = tip.Add<UIButton>();
    tip.Add<UIInputButton>("Act");
    int clicks = 0;
    button.onClick.Add([&] { ++clicks; });
    // The tick after each key change lets press and release be seen separately, so one call makes
    // one click at most.
    const auto pressKey = [this] {
        SyntheticInput::Key("E", true);
        Tick();
        SyntheticInput::Key("E", false);
        Tick();
    };
    pressKey();
    EXPECT_EQ(clicks, 1);
    button.SetInteractable(false);
    pressKey();
    EXPECT_EQ(clicks, 1);
}

TEST_F(UIWidgetsTest, AScaleSaverKeepsItsWorldSizeAndSurvivesAFlatParent) {
    // The child's own scale undoes the parent's: 2 * 0.5 and 0.5 * 2 both give 1. A parent at 0
    // has no inverse, so there the child keeps 1.
    const std::pair<float, float> cases[] = {{2, 0.5f}, {0.5f, 2}, {0, 1}};
    for (const auto& [parentScale, kept] : cases) {
        Object& parent = root.Child("Parent").Scaled(kOne * parentScale);
        Object& child = parent.Child("Badge");
        child.Add<UIScaleSaver>();
        Tick(2);
        EXPECT_FLOAT_EQ(child.transform().localScale().x, kept) << "under a parent at " << parentScale;
        parent.DestroyNow();
    }
}

TEST_F(UIWidgetsTest, AnUpperCaseTextTakesGermanLettersAndKeepsItsMarkup) {
    UIText& text = Value({root, "Title"});
    text.SetText("Straße über <b>Öl</b> und Äcker");
    text.SetUpperCase(true);
    // One ß becomes two letters, so the result is longer than the input. The tags are raised too
    // and must still count as markup, which PlainText() shows by dropping them.
    EXPECT_EQ(text.text(), "STRASSE ÜBER <B>ÖL</B> UND ÄCKER");
    EXPECT_EQ(text.PlainText(), "STRASSE ÜBER ÖL UND ÄCKER");
}

TEST_F(UIWidgetsTest, GridsFitTheirColumnsToTheirWidth) {
    struct Case {
        bool twoColumns;
        int columns;
        float cellWidth;
    };
    // With two columns the 10 between them comes off the width first: (1000 - 10) / 2 = 495. The
    // height of 80 stays as given.
    for (const Case c : {Case{false, 3, 322}, Case{true, 2, 495}}) {
        GridLayout& grid = Grid({root, "Grid"}, {100, 80}, c.columns, 10);
        grid.rect().Pin(anchor::kCenter, {}, {1000, 400});
        if (c.twoColumns) grid.object().Add<DynamicGridSize>();
        else grid.object().Add<DynamicGridColumns>();
        Tick(2);
        EXPECT_EQ(grid.cellSize(), (Vec2{c.cellWidth, 80})) << c.columns << " columns";
        grid.object().DestroyNow();
    }
}

} // namespace
} // namespace bw
