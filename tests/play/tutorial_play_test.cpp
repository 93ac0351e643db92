#include "engine/platform/preferences.h"
#include "engine/widgets/graphics/text.h"
#include "game/construction/building/building.h"
#include "game/construction/catalogue/folders.h"
#include "game/construction/catalogue/vehicle_object.h"
#include "game/construction/sites/plot.h"
#include "game/session/game_controller.h"
#include "game/ui/tutorial/tutorial_manager.h"
#include "game/ui/tutorial/tutorial_ui.h"
#include "play/tutorial_player.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <functional>
#include <numeric>

namespace bw::driver {
namespace {

/// The tutorial from an empty data folder, by fingers and keys only.
class TutorialPlayTest : public TutorialPlayer {
protected:
    /// Where the bus station's finish leaves a company: the page on the mixer read, and the coins for the rest.
    void StartTheCabinChapter() {
        Do("company Kiesel\ngrant coins 60000\nsave");
        Preferences::SetInt(TutorialManager::kPreference, 24);
        TutorialManager::Instance()->Load();
    }
    /// By touch, from the mixer bought to the concrete bought for the cabin's slab, each step as far as the game has
    /// kept it. Stops with `quitAt` on screen, and answers whether it came.
    bool PlayTheCabinChapter(std::vector<int>& seen, int quitAt = kNoPage) {
        Plot& lot = Lot1();
        const std::function<void()> steps[] = {
            [&] {
                if (!Session().HasVehicle(
                        Resources::Load<VehicleObject>(std::string(Folders::kVehicles) + "ConcreteMixer")))
                    BuyAtTheDealer("ConcreteMixer");
            },
            [&] {
                LeaveTheMenus();
                Do("tap SmallMap\nwait 1.5");
            },
            [&] {
                if (lot.building) return Do("key press Escape\nwait 1"), void();
                OpenTheLotsProjects(lot, "Lot 1");
            },
            [&] {
                if (!lot.building) Do("tap \"Timber Cabin\"\nwait 0.5\ntap Build\nwait 2");
            },
            [&] {
                Do("hands fingers");
                for (const int page : Operate()) seen.push_back(page);
                EXPECT_EQ(State()["site"]["kind"], "ConcreteGround");
            },
            [&] {
                // The plant's store, reached from its row on the map, once the step's fade has cleared.
                Do("wait 3\ntap SmallMap\nwait 1.5\ntap Vehicles\ntap Sites\nwait 0.5\ntap \"Gravel Pit\"\nwait 0.5\n"
                   "tap \"Open the store\"\nwait 1\ntap Plus\ntap Plus\ntap Plus\ntap Buy\nwait 1");
            },
        };
        for (const std::function<void()>& step : steps) {
            step();
            if (ReadOn(seen, quitAt)) return true;
        }
        return false;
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

TEST_F(TutorialPlayTest, APageNamesTheKeysOrButtonsOfTheDeviceThatClosedThePageBefore) {
    const struct {
        std::string_view device, close;
        int upTo; ///< Closes the pages before it; it asks for a control of its own.
    } devices[] = {
        {"keys", "key press Return", 4},                   // the camera
        {"a controller", "pad a 1\nwait 0.1\npad a 0", 7}, // the map
    };
    Found();
    for (const auto& device : devices) {
        while (PageShown() != kNoPage && PageShown() < device.upTo) Do(std::string(device.close) + "\nwait 0.5");
        ASSERT_EQ(PageShown(), device.upTo) << device.device;
        const std::string text = TutorialUI::Instance()->description->text();
        EXPECT_THAT(text, testing::HasSubstr("<b>")) << "the page's own control, by " << device.device;
        EXPECT_THAT(text, testing::Not(testing::HasSubstr("{"))) << device.device;
    }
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

TEST_F(TutorialPlayTest, AfterTheFirstBuildingDoingWhatEachPageSaysByTouchBringsTheNextUpToTheFilling) {
    StartTheCabinChapter();
    std::vector<int> seen;
    EXPECT_FALSE(PlayTheCabinChapter(seen));
    EXPECT_EQ(seen, (std::vector<int>{24, 25, 26, 27, 28, 29}));
    EXPECT_EQ(State()["errors"], 0);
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
        {"BuildingGround", {}},        {"ConcreteGround", {28}},
        {"ProductDeliveryTask", {31}}, // from the sawmill, which skips the pages of the pour's details
        {"BuildingWoodenWalls", {32}}, {"ProductDeliveryTask", {}}, // from the store
        {"RoofBuilding", {33}},        {"FinishConstruction", {}},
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

class TutorialFinishQuitTest : public TutorialPlayTest, public testing::WithParamInterface<int> {};

TEST_P(TutorialFinishQuitTest,
       AQuitOverTheFinishedFirstBuildingKeepsItsPayAndTheMixersPurchaseBringsTheNextForcedPage) {
    Do("company Kiesel\ngrant coins 20000\nsave");
    Preferences::SetInt(TutorialManager::kPreference, 17);
    TutorialManager::Instance()->Load();
    Do("begin Lot1 DigOnly\nskip\nskip");
    std::vector<int> seen;
    ASSERT_TRUE(ReadOn(seen, GetParam()));
    const int coins = State()["coins"];
    Do("restart");
    Enter();
    EXPECT_EQ(State()["coins"], coins) << "the finish is saved with its pay";
    EXPECT_EQ(PageShown(), kNoPage) << "the rest of the chain is missed";
    BuyAtTheDealer("ConcreteMixer");
    EXPECT_EQ(PageShown(), 24) << "the forced page after the purchase";
    EXPECT_EQ(State()["errors"], 0);
}

INSTANTIATE_TEST_SUITE_P(Pages, TutorialFinishQuitTest, testing::Values(22, 23),
                         [](const testing::TestParamInfo<int>& info) { return "Page" + std::to_string(info.param); });

/// Quitting while a page is on screen, and what the next start shows as the player goes on.
struct QuitCase {
    int page;
    int atEntry; ///< What the town shows on entering again.
    int atMap;   ///< Once the map is opened.
    int atJob;   ///< Once the bus station is taken; unused when the job was taken before the quit.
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
INSTANTIATE_TEST_SUITE_P(
    Pages, TutorialQuitTest,
    testing::Values(QuitCase{7, kNoPage, 8, 10, {13, 14, 15, 16}}, QuitCase{8, kNoPage, kNoPage, kNoPage, {}},
                    QuitCase{9, kNoPage, kNoPage, 10, {13, 14, 15, 16}}, QuitCase{11, kNoPage, kNoPage, kNoPage, {}},
                    QuitCase{12, kNoPage, kNoPage, kNoPage, {13, 14, 15, 16}}),
    [](const testing::TestParamInfo<QuitCase>& info) { return "Page" + std::to_string(info.param.page); });

/// Quitting on a page of the cabin's chapter, and the pages that the rest of it brings after the next start.
struct CabinQuitCase {
    int page;
    std::vector<int> after;
};

void PrintTo(const CabinQuitCase& quit, std::ostream* out) { *out << "a quit at page " << quit.page; }

class TutorialCabinQuitTest : public TutorialPlayTest, public testing::WithParamInterface<CabinQuitCase> {};

TEST_P(TutorialCabinQuitTest, AfterAQuitTheChapterPlaysOnAndTheTutorialResumesAtTheNextDueOrForcedPage) {
    const CabinQuitCase& quit = GetParam();
    StartTheCabinChapter();
    std::vector<int> seen;
    ASSERT_TRUE(PlayTheCabinChapter(seen, quit.page));
    Do("restart");
    Enter();
    std::vector<int> after;
    EXPECT_FALSE(PlayTheCabinChapter(after));
    EXPECT_EQ(after, quit.after);
    EXPECT_EQ(State()["errors"], 0);
}

// Over the map, the viewer of the lot's projects, which lets time run, and the project just started.
INSTANTIATE_TEST_SUITE_P(Pages, TutorialCabinQuitTest,
                         testing::Values(CabinQuitCase{25, {26, 27, 28, 29}}, CabinQuitCase{26, {27, 28, 29}},
                                         CabinQuitCase{27, {28, 29}}),
                         [](const testing::TestParamInfo<CabinQuitCase>& info) {
                             return "Page" + std::to_string(info.param.page);
                         });

} // namespace
} // namespace bw::driver
