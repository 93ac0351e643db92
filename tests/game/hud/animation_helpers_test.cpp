/*
 * Checks three small helpers of the HUD: a guard that resets a stuck animator parameter, an
 * element that narrows on wide screens, and a row that stretches its children. Each test builds
 * its own objects, drives the helper directly or through activation or a layout pass, and compares
 * the resulting numbers.
 */
#include "content/screens/kit/basics.h"
#include "engine/platform/screen.h"
#include "engine/widgets/widget_rect.h"
#include "engine/widgets/widgets.h"
#include "game/hud/animation_helpers.h"
#include "game/hud/stretched_horizontal_layout_group.h"
#include "support/engine_test.h"

namespace bw {
namespace {

using AnimationHelpersTest = EngineTest;

TEST_F(AnimationHelpersTest, TheGuardResetsOnlyAPartWayValueReadTwiceInARow) {
    struct Case {
        float value;
        std::vector<float> afterEachUpdate;
    };
    for (const Case& c : {Case{0.5f, {0.5f, 0}}, Case{1, {1, 1, 1}}, Case{-1, {-1, -1}}, Case{0, {0, 0}}}) {
        SCOPED_TRACE(c.value);
        Animator& animator = Object::Create("Lever").Add<Animator>();
        animator.SetFloat("Steer", c.value);
        // One guard has to see all updates of a case, since it compares with the value it read
        // last. 0.5 survives the first update and becomes 0 at the second, while -1, 0 and 1 stay
        // however often they repeat.
        AnimatorParameterGuard guard;
        guard.parameterName = "Steer";
        std::vector<float> seen;
        for (std::size_t update = 0; update < c.afterEachUpdate.size(); ++update) {
            guard.OnStateUpdate(animator, {}, 0);
            seen.push_back(animator.GetFloat("Steer"));
        }
        EXPECT_EQ(seen, c.afterEachUpdate);
    }
}

TEST_F(AnimationHelpersTest, OnlyScreensWiderThanSixteenByTenNarrowTheElement) {
    struct Case {
        int width, height;
        float sizeDelta;
    };
    // The limit is 1.6 and itself does not count as wider: 1600 by 1000 stays as it is. 2560 by
    // 1080, about 2.37, is narrowed by the same amount as 1920 by 1080.
    for (const Case& c : {Case{1920, 1080, -AspectRatioDetector::kNarrowing}, Case{1600, 1000, 0}, Case{1024, 768, 0},
                          Case{2560, 1080, -AspectRatioDetector::kNarrowing}}) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
        Screen::SetSize(c.width, c.height);
        Object& element = Object::Create("Bar").Hidden();
        element.Add<WidgetRect>();
        element.Add<AspectRatioDetector>();
        element.SetActive(true);
        EXPECT_EQ(element.Get<WidgetRect>()->sizeDelta().x, c.sizeDelta);
    }
}

TEST_F(AnimationHelpersTest, AStretchedRowSharesWhatSizedChildrenLeaveAmongTheOthers) {
    Object& hud = Object::Create("HUD");
    screens::AddCanvas(hud);
    Object& row = hud.Child("Row");
    row.Add<WidgetRect>().SetSize({600, 40});
    auto& layout = row.Add<StretchedHorizontalLayoutGroup>();
    layout.spacing = 10;
    row.Child("Sized").Add<WidgetRect>().SetWidth(100);
    row.Child("First").Add<WidgetRect>();
    row.Child("Second").Add<WidgetRect>();
    // The sizes are read only after this pass. The child with a width of its own keeps 100, and
    // the other two get (600 - 100) / 2 = 250 each. A left edge is the previous one plus that
    // child's width and the spacing: 0 + 100 + 10 = 110, then 110 + 250 + 10 = 370.
    Widgets::UpdateLayout();
    std::vector<float> widths, lefts;
    for (const Ref<Object>& child : row.children()) {
        widths.push_back(child->Get<WidgetRect>()->width());
        lefts.push_back(child->Get<WidgetRect>()->ScreenRect().min().x - row.Get<WidgetRect>()->ScreenRect().min().x);
    }
    EXPECT_THAT(widths, testing::ElementsAre(100, 250, 250));
    EXPECT_THAT(lefts, testing::ElementsAre(0, 110, 370));
}

} // namespace
} // namespace bw
