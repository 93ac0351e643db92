#include "engine/platform/screen.h"
#include "engine/widgets/widget_rect.h"
#include "game/hud/animation_helpers.h"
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

} // namespace
} // namespace bw
