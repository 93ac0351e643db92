#include "engine/widgets/widgets.h"
#include "play/play_test.h"

#include <algorithm>

namespace bw::driver {
namespace {

/// A new company looking at the jobs that its town offers.
class ContractsPlayTest : public PlayTest {
protected:
    static bool Shows(std::string_view text) {
        const std::vector<VisibleWidget> shown = Widgets::ListVisible();
        return std::ranges::any_of(shown, [&](const VisibleWidget& widget) { return widget.text == text; });
    }
};

TEST_F(ContractsPlayTest, TheMapListsTheFirstJobsAndTheFirstContractsDetailsOpenFromItsRow) {
    Do("company Acme\nwait 2\nkey press M\nwait 1.5");
    ASSERT_TRUE(Shows("Bus Station"));
    ASSERT_TRUE(Shows("Wall Contract")) << "the first district's contract is on offer to a new company";

    Do("tap \"Wall Contract\"\nwait 1\ntap \"Take the job\"\nwait 1");
    Shot("contract-details");
    EXPECT_TRUE(Shows("Job details"));
    EXPECT_TRUE(Shows("Wall Contract"));
    EXPECT_TRUE(Shows("Build the brick walls"));
    EXPECT_TRUE(std::ranges::any_of(Widgets::ListVisible(), [](const VisibleWidget& widget) {
        return widget.path.ends_with("Time/Value") && widget.text.ends_with(" min");
    })) << "an offer shows the time that it allows";

    Do("key press Escape\nwait 1");
    EXPECT_FALSE(Shows("Job details"));
}

} // namespace
} // namespace bw::driver
