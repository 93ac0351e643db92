/*
 * Checks how a tutorial page picks its place on the screen and how a tutorial row opens and grows.
 * Both parts are assembled on a hidden object and then activated, and the result is read from the
 * animator's flags and the layout height.
 */
#include "engine/animation/animator.h"
#include "engine/widgets/controls/toggle.h"
#include "engine/widgets/layout/layout_group.h"
#include "game/hud/tutorial_page_parts.h"
#include "support/engine_test.h"

namespace bw {
namespace {

using TutorialPagePartsTest = EngineTest;

TEST_F(TutorialPagePartsTest, APageTakesTheFirstPlaceThatIsSetAndTheMiddleWithoutOne) {
    const struct {
        bool top, middle, bottom;
        const char* trigger;
    } cases[] = {
        {true, true, true, "Top"},
        {false, true, true, "Middle"},
        {false, false, true, "Bottom"},
        {false, false, false, "Middle"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.trigger);
        Object& page = Object::Create("Page").Hidden();
        auto& placing = page.Add<UITutorial>();
        placing.tutorialAnimator = page.Add<Animator>();
        placing.top = c.top;
        placing.middle = c.middle;
        placing.bottom = c.bottom;
        // The places are set before this, because the page chooses its flag when it becomes
        // active.
        page.SetActive(true);
        // All three flags are looked at, so a page that sets a second one fails too.
        for (const char* trigger : {"Top", "Middle", "Bottom"})
            EXPECT_EQ(placing.tutorialAnimator->GetBool(trigger), std::string_view(trigger) == c.trigger) << trigger;
    }
}

TEST_F(TutorialPagePartsTest, ARowFollowsItsToggleAndGrowsWithItsAnimation) {
    // The height runs from 90 to the full height plus 10. For 301 the halfway value is (90 + 311)
    // / 2 = 200.5, which becomes 200.
    EXPECT_EQ(UITutorialItem::HeightAt(0, 300), 90);
    EXPECT_EQ(UITutorialItem::HeightAt(1, 300), 310);
    EXPECT_EQ(UITutorialItem::HeightAt(0.5f, 301), 200) << "whole units, rounded down";

    Object& row = Object::Create("Row").Hidden();
    auto& item = row.Add<UITutorialItem>();
    item.toggle = row.Child("Toggle").Add<Toggle>();
    item.animator = row.Add<Animator>();
    item.layoutElement = row.Add<LayoutElement>();
    item.fullHeight = 300;
    // Set before the row starts, so isOpen can only come from the row reading its toggle at the
    // start.
    item.toggle->SetOnSilently(true);
    row.SetActive(true);
    Tick(2);
    EXPECT_TRUE(item.animator->GetBool("isOpen")) << "it starts as its toggle is";
    EXPECT_EQ(item.layoutElement->preferredHeight(), 90);
    item.toggle->SetOn(false);
    Tick();
    EXPECT_FALSE(item.animator->GetBool("isOpen"));
    // Set by hand in place of a running animation. The toggle is off by now and the row still
    // grows to 310, so the height follows this value and not the toggle.
    item.animationValue = 1;
    Tick();
    EXPECT_EQ(item.layoutElement->preferredHeight(), 310);
}

} // namespace
} // namespace bw
