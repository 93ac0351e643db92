#include "play/play_test.h"

#include <nlohmann/json.hpp>

namespace bw::driver {
namespace {

/// The tutorial's opening from an empty data folder, by fingers and keys only.
class TutorialPlayTest : public PlayTest {
protected:
    /// The page on screen, or -1.
    int PageShown() {
        const nlohmann::json state = nlohmann::json::parse(Do("state"));
        return state["tutorial"].is_null() ? -1 : state["tutorial"].get<int>();
    }
    void ClosePage() { Do("tap \"Tutorial 1/Content/Close\"\nwait 0.5"); }
    void Enter() { Do("wait 4\ntap \"Profile Kiesel/Line/Play\"\nwait 12"); }
};

TEST_F(TutorialPlayTest, TheOpeningPagesChainOnAndGoOnAfterAQuitAtAnyOfThem) {
    Do("wait 4\ntap Continue\nwait 1\ntap \"New company\"\nwait 1\ntap \"Card/Name\"\nwait 0.5\ntype Kiesel\nwait 0.5\n"
       "tap \"Found the company\"\nwait 15");
    ASSERT_EQ(PageShown(), 0) << "the welcome greets a new company";
    ClosePage();
    ClosePage();
    EXPECT_EQ(PageShown(), 2);

    // Quitting on a page leaves it seen: the next start goes on at the page after it.
    Do("restart");
    Enter();
    EXPECT_EQ(PageShown(), 3);
    for (int page = 4; page <= 7; ++page) {
        ClosePage();
        EXPECT_EQ(PageShown(), page);
    }
    ClosePage();
    EXPECT_EQ(PageShown(), -1) << "the last opening page asks for the map, and nothing more comes until it opens";

    Do("restart");
    Enter();
    EXPECT_EQ(PageShown(), -1) << "the opening is not shown twice";
    EXPECT_EQ(nlohmann::json::parse(Do("state"))["errors"], 0);
}

} // namespace
} // namespace bw::driver
