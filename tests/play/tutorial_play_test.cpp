#include "engine/platform/preferences.h"
#include "engine/widgets/graphics/text.h"
#include "game/ui/tutorial/tutorial_manager.h"
#include "game/ui/tutorial/tutorial_ui.h"
#include "play/play_test.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <numeric>

namespace bw::driver {
namespace {

constexpr int kNoPage = -1;

/// The tutorial from an empty data folder, by fingers and keys only.
class TutorialPlayTest : public PlayTest {
protected:
    nlohmann::json State() { return nlohmann::json::parse(Do("state")); }
    /// The page on screen, or `kNoPage`.
    int PageShown() {
        const nlohmann::json state = State();
        return state["tutorial"].is_null() ? kNoPage : state["tutorial"].get<int>();
    }
    void ClosePage() { Do("tap \"Tutorial 1/Content/Close\"\nwait 0.5"); }
    void Found() {
        Do("wait 4\ntap Continue\nwait 1\ntap \"New company\"\nwait 1\ntap \"Card/Name\"\nwait 0.5\ntype Kiesel\n"
           "wait 0.5\ntap \"Found the company\"\nwait 15");
    }
    void Enter() { Do("wait 4\ntap \"Profile Kiesel/Line/Play\"\nwait 12"); }
    void OpenTheMap() { Do("key press M\nwait 1.5"); }
    /// From the open map, as its page says: the bus station's row, and the job in its details.
    void TakeTheBusStation() {
        ASSERT_TRUE(ScrollUntilShown("Bus Station"));
        // The fade that brings the site's machines lies under the page that comes with the job; a player reads it
        // meanwhile, and sees the game again before the next page.
        Do("tap \"Bus Station\"\nwait 1\ntap \"Take the job\"\nwait 1\ntap \"Facts/TakeJob\"\nwait 3");
    }
    /// The operator plays the step; answers the pages that it read on the way.
    std::vector<int> Operate() { return nlohmann::json::parse(Do("operate"))["pages"].get<std::vector<int>>(); }

    /// Closes the page on screen, noting it, and each that it brings after it.
    void ReadOn(std::vector<int>& seen) {
        for (int page = PageShown(); page != kNoPage; page = PageShown()) {
            seen.push_back(page);
            // Every page that these tests read is read by a finger, so it names no key.
            EXPECT_THAT(TutorialUI::Instance()->description->text(), testing::Not(testing::HasSubstr("<b>")))
                << "page " << page;
            Shot("tutorial-" + std::to_string(page));
            ClosePage();
        }
    }

    /// Plays by what the pages say until `page` is on screen, from a company that is founded. False if it never comes.
    bool PlayUntil(int page) {
        const auto shown = [&] { return PageShown() == page; };
        while (!shown() && PageShown() != kNoPage) ClosePage();
        if (shown()) return true;
        OpenTheMap();
        while (!shown() && PageShown() != kNoPage) ClosePage();
        if (shown()) return true;
        TakeTheBusStation();
        while (!shown() && PageShown() != kNoPage) ClosePage();
        return shown();
    }
};

TEST_F(TutorialPlayTest, TheOpeningPagesChainOnAndGoOnAfterAQuitAtAnyOfThem) {
    Found();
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
    EXPECT_EQ(PageShown(), kNoPage) << "the last opening page asks for the map, and nothing more comes until it opens";

    Do("restart");
    Enter();
    EXPECT_EQ(PageShown(), kNoPage) << "the opening is not shown twice";
    EXPECT_EQ(State()["errors"], 0);
}

TEST_F(TutorialPlayTest, DoingWhatEachPageSaysByTouchBringsTheNextInOrderUpToTheCrane) {
    std::vector<int> seen;
    Found();
    ReadOn(seen);
    Do("tap SmallMap\nwait 1.5");
    ReadOn(seen);
    TakeTheBusStation();
    ReadOn(seen);
    // To the pit, work mode, the dig, the bucket emptied early, and the kit's first step, by fingers on the HUD.
    Do("hands fingers");
    for (const int page : Operate()) seen.push_back(page);

    std::vector<int> inOrder(17);
    std::iota(inOrder.begin(), inOrder.end(), 0);
    EXPECT_EQ(seen, inOrder);
    const nlohmann::json state = State();
    EXPECT_EQ(state["site"]["kind"], "BuildingWithTemplates") << "the crane's page comes as the kit begins";
    EXPECT_EQ(state["errors"], 0);
}

TEST_F(TutorialPlayTest, EachKindOfStepBringsItsPageAsItBegins) {
    // The cabin's steps, from the pour on: the count stands where the dig of the base has left it.
    Do("company Kiesel\ngrant coins 100000");
    Preferences::SetInt(TutorialManager::kPreference, 28);
    TutorialManager::Instance()->Load();
    Do("begin Lot1 TimberCabin");
    const struct {
        std::string_view step;
        std::vector<int> pages; ///< As it begins, each brought by the one before it.
    } steps[] = {
        {"BuildingGround", {}},
        {"ConcreteGround", {28}},
        {"ProductDeliveryTask", {31}}, // from the sawmill, which skips the pages of the pour's details
        {"BuildingWoodenWalls", {32}},
        {"ProductDeliveryTask", {}}, // from the store
        {"RoofBuilding", {33}},
        {"FinishConstruction", {}},
    };
    for (const auto& step : steps) {
        EXPECT_EQ(State()["site"]["kind"], step.step);
        std::vector<int> seen;
        ReadOn(seen);
        EXPECT_EQ(seen, step.pages) << step.step;
        Do("skip");
    }
    std::vector<int> seen;
    ReadOn(seen);
    EXPECT_EQ(seen, (std::vector<int>{34, 35})) << "the second building is finished";
}

TEST_F(TutorialPlayTest, AFirstBuildingFinishedBeforeThePagesOnItsWorkSkipsThemAndAsksForTheMixer) {
    Do("company Kiesel");
    Preferences::SetInt(TutorialManager::kPreference, 17); // the crane has not set its first element yet
    TutorialManager::Instance()->Load();
    Do("begin Lot1 DigOnly\nskip\nskip");
    std::vector<int> seen;
    ReadOn(seen);
    EXPECT_EQ(seen, (std::vector<int>{22, 23}));
}

/// Quitting while a page is on screen, and what the next start shows as the player goes on.
struct QuitCase {
    int page;
    int atEntry;  ///< What the town shows on entering again.
    int atMap;    ///< Once the map is opened.
    int atJob;    ///< Once the bus station is taken; unused when the job was taken before the quit.
    std::vector<int> whileDigging;
};

void PrintTo(const QuitCase& quit, std::ostream* out) { *out << "a quit at page " << quit.page; }

class TutorialQuitTest : public TutorialPlayTest, public testing::WithParamInterface<QuitCase> {};

TEST_P(TutorialQuitTest, AfterAQuitTheGamePlaysOnAndTheTutorialResumesAtTheNextDueOrForcedPage) {
    const QuitCase& quit = GetParam();
    Found();
    ASSERT_TRUE(PlayUntil(quit.page));
    Do("restart");
    Enter();
    EXPECT_EQ(PageShown(), quit.atEntry);
    while (PageShown() != kNoPage) ClosePage();
    OpenTheMap();
    EXPECT_EQ(PageShown(), quit.atMap);
    while (PageShown() != kNoPage) ClosePage();
    // A quit under the page of a job just taken comes before the job is saved: the player takes it again.
    TakeTheBusStation();
    EXPECT_EQ(PageShown(), quit.atJob);
    while (PageShown() != kNoPage) ClosePage();
    EXPECT_EQ(Operate(), quit.whileDigging) << "the dig is played to its end";
    EXPECT_EQ(State()["errors"], 0);
}

// A page that chains on, or that an action brings, is due after the quit; a missed one leaves the tutorial silent
// until the next forced page.
INSTANTIATE_TEST_SUITE_P(Pages, TutorialQuitTest,
                         testing::Values(QuitCase{7, kNoPage, 8, 10, {13, 14, 15, 16}},
                                         QuitCase{8, kNoPage, kNoPage, kNoPage, {}},
                                         QuitCase{9, kNoPage, kNoPage, 10, {13, 14, 15, 16}},
                                         QuitCase{11, kNoPage, kNoPage, kNoPage, {}},
                                         QuitCase{12, kNoPage, kNoPage, kNoPage, {13, 14, 15, 16}}),
                         [](const testing::TestParamInfo<QuitCase>& info) {
                             return "Page" + std::to_string(info.param.page);
                         });

} // namespace
} // namespace bw::driver
