/*
 * Pins down how the manager's count and the overlay's page move together. TriggerTutorial lets a
 * page through when its number equals the count, or lies at or beyond it if forced; the count then
 * becomes that number plus one and is stored. The overlay shows the page if none is up, and
 * closing a page that chains on brings the next. Most tests build the pair with MakeTutorial,
 * announce pages, close them, and read Shown and currentTutorial.
 */
#include "engine/core/time.h"
#include "engine/platform/preferences.h"
#include "game/ui/tutorial/tutorial_triggers.h"
#include "tutorial_fixture.h"

namespace bw {
namespace {

TEST_F(TutorialTest, APageShowsWhenDueAndAForcedOneSkipsThoseBefore) {
    struct Case {
        int counter, page;
        bool forced;
        int shown, counterAfter;
    };
    const Case cases[] = {
        {5, 5, false, 5, 6},  // due
        {5, 7, false, -1, 5}, // not yet due
        {5, 7, true, 7, 8},   // forced ahead: 5 and 6 are skipped
        {9, 7, true, -1, 9},  // forced but already past
        {9, 7, false, -1, 9}, // past
    };
    for (const Case& c : cases) {
        // Every page is an end here, so no chain moves the count further.
        MakeTutorial(c.counter, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11});
        TutorialManager::TriggerTutorial(c.page, false, c.forced);
        EXPECT_EQ(Shown(), c.shown) << "page " << c.page << " at " << c.counter << (c.forced ? " forced" : "");
        EXPECT_EQ(manager->currentTutorial, c.counterAfter) << "page " << c.page << " at " << c.counter;
        // The count is stored only when it moves, so a refused page leaves the key absent and the
        // default of -1 comes back.
        EXPECT_EQ(Preferences::GetInt(TutorialManager::kPreference, -1), c.shown < 0 ? -1 : c.counterAfter);
        manager->object().DestroyNow();
        overlay->object().DestroyNow();
        // Without this, the 6 stored by the first case would still be there when the second
        // expects no value.
        Preferences::DeleteKey(TutorialManager::kPreference);
    }
}

TEST_F(TutorialTest, TheLevelStartShowsTheDuePageAndClosingWalksTheChapterInOrder) {
    MakeTutorial(2, {4});
    // Counting down matters. With 2 due, pages 7 to 3 come too early, 2 shows and makes the count
    // 3, and 1 and 0 are past. Counting up, 3 would fall due right behind 2 and be lost under it.
    for (int page = 7; page >= 0; --page) TutorialManager::TriggerTutorial(page, false, false);
    std::vector<int> seen;
    while (Shown() >= 0) {
        seen.push_back(Shown());
        overlay->Close();
    }
    EXPECT_EQ(seen, (std::vector{2, 3, 4}));
    EXPECT_EQ(manager->currentTutorial, 5);
    EXPECT_FALSE(BoxVisible());
}

TEST_F(TutorialTest, APageAnnouncedOverAnotherIsLostForGood) {
    MakeTutorial(7, {7, 8});
    TutorialManager::TriggerTutorial(7, false, false);
    // Page 8 is due, as showing 7 made the count 8. The count therefore moves to 9 although the
    // overlay is busy and drops the page.
    TutorialManager::TriggerTutorial(8, false, false);
    EXPECT_EQ(Shown(), 7);
    EXPECT_EQ(manager->currentTutorial, 9);
    overlay->Close();
    EXPECT_EQ(Shown(), -1);
    TutorialManager::TriggerTutorial(8, false, false);
    EXPECT_EQ(Shown(), -1) << "a lost page does not come back";
}

TEST_F(TutorialTest, AnAnnouncementThatClosesFirstChainsOntoItsOwnPage) {
    // Page 4 chains on and is on screen with 5 due; announcing 5 with a close shows 5, and 6 meets it and is lost.
    MakeTutorial(4);
    TutorialManager::TriggerTutorial(4, false, false);
    // This one announcement takes the count from 5 to 7, so page 6 is spent without having been
    // seen.
    TutorialManager::TriggerTutorial(5, true, false);
    EXPECT_EQ(Shown(), 5);
    EXPECT_EQ(manager->currentTutorial, 7);
}

TEST_F(TutorialTest, WithoutAnOverlayTheCountStillMovesAndWithoutAManagerNothingDoes) {
    manager = Object::Create("TutorialManager").Add<TutorialManager>();
    TutorialManager::TriggerTutorial(0, false, false);
    EXPECT_EQ(manager->currentTutorial, 1);
    manager->object().DestroyNow();
    // Even a forced page needs the manager: the stored count stays at the 1 left by page 0.
    TutorialManager::TriggerTutorial(1, false, true);
    EXPECT_EQ(Preferences::GetInt(TutorialManager::kPreference), 1);
}

TEST_F(TutorialTest, TheCountOutlivesARestartAndBelongsToTheDevice) {
    MakeTutorial(0, {3});
    TutorialManager::TriggerTutorial(3, false, true);
    Tick(); // the preferences are written at the end of the tick
    Restart();
    // The manager is made directly here, since MakeTutorial would overwrite the count it has
    // loaded.
    auto& reloaded = Object::Create("TutorialManager").Add<TutorialManager>();
    EXPECT_EQ(reloaded.currentTutorial, 4);
}

TEST_F(TutorialTest, PanelsStayOpenOnlyWhileAPagePlayedInsideThemIsDue) {
    MakeTutorial(0);
    // The count names the page due next, so 10 means that page 10 has yet to come. The neighbours
    // of 10 and 27 show that the hold begins and ends with that one count.
    for (const auto& [counter, canClose] : {std::pair{9, true}, {10, false}, {11, true}, {27, false}, {28, true}}) {
        manager->currentTutorial = counter;
        EXPECT_EQ(manager->CanClosePanel(), canClose) << "at " << counter;
    }
}

TEST_F(TutorialTest, AFreezingPageStopsTimeUntilItClosesOrTheOverlayGoes) {
    MakeTutorial(1, {1, 2}, {1, 2});
    TutorialManager::TriggerTutorial(1, false, false);
    EXPECT_EQ(Time::Scale(), 0);
    const float before = Time::Now();
    Tick(3);
    EXPECT_EQ(Time::Now(), before);
    overlay->Close();
    EXPECT_EQ(Time::Scale(), 1);

    // Page 1 is an end, so closing it did not chain, and page 2 is still due at a count of 2.
    TutorialManager::TriggerTutorial(2, false, false);
    EXPECT_EQ(Time::Scale(), 0);
    overlay->object().Destroy();
    // Destroy takes effect during the tick, and the overlay must give time back as it goes.
    Tick();
    EXPECT_EQ(Time::Scale(), 1) << "leaving the level on a freezing page";
}

TEST_F(TutorialTest, ClosingAPageLetsTheVehicleGoOnlyWhenNoPanelHoldsIt) {
    // Both pages are ends, so each round shows one: page 0 under a panel, then page 1 without.
    MakeTutorial(0, {0, 1});
    for (const bool open : {true, false}) {
        panelOpen = open;
        resumes = 0;
        TutorialManager::TriggerTutorial(manager->currentTutorial, false, false);
        overlay->Close();
        EXPECT_EQ(resumes, open ? 0 : 1) << (open ? "under a panel" : "in the game");
    }
}

TEST_F(TutorialTest, ANumberBeyondThePagesShowsNothingAndTheChainEndsThere) {
    MakeTutorial(kPages - 1);
    TutorialManager::TriggerTutorial(kPages - 1, false, false);
    EXPECT_EQ(Shown(), kPages - 1);
    overlay->Close(); // chains on to a page that does not exist
    EXPECT_EQ(Shown(), -1);
    EXPECT_FALSE(BoxVisible());
    // ShowPage is called directly, past the manager's check, so the overlay itself has to refuse
    // 13 and -1.
    for (const int number : {kPages + 1, -1}) {
        overlay->ShowPage(number);
        EXPECT_FALSE(BoxVisible()) << number;
        EXPECT_FALSE(overlay->isShowing) << number;
    }
}

TEST_F(TutorialTest, AReplayWalksItsPagesWithoutCountingAndEndsWithoutChaining) {
    MakeTutorial(9);
    // There are 12 pages, so 40 is passed over. Page 4 would normally chain on to 5, but a replay
    // stops at the end of its own list.
    TutorialManager::ShowPages({2, 3, 40, 4});
    std::vector<int> seen;
    while (Shown() >= 0) {
        seen.push_back(Shown());
        overlay->Close();
    }
    EXPECT_EQ(seen, (std::vector{2, 3, 4}));
    EXPECT_EQ(manager->currentTutorial, 9);
    EXPECT_FALSE(BoxVisible());
}

TEST_F(TutorialTest, APageLightsItsOwnMasksOrElseTheDefaultOnes) {
    MakeTutorial(0);
    Object& own = Object::Create("Own");
    Object& fallback = Object::Create("Fallback");
    overlay->maskTriggers = {{own, 3}, {fallback, TutorialUI::kDefaultMasks}};
    // MakeTutorial has already switched the overlay on, so it is turned off and on again to start
    // with the masks just assigned.
    overlay->object().SetActive(false);
    overlay->object().SetActive(true);
    // Page 3 has an entry of its own, while page 5 has none and falls back to kDefaultMasks.
    for (const auto& [page, ownShown, fallbackShown] : {std::tuple{3, true, false}, {5, false, true}}) {
        overlay->SetMasks(page);
        EXPECT_EQ(own.activeSelf(), ownShown) << page;
        EXPECT_EQ(fallback.activeSelf(), fallbackShown) << page;
    }
    overlay->CloseMasks();
    EXPECT_FALSE(own.activeSelf() || fallback.activeSelf());
}

TEST_F(TutorialTest, APageSwitchesOnItsOwnMarkerInTheWorldAndNoOther) {
    MakeTutorial(0, {0, 1, 2});
    // The level stays hidden until the marker list is filled, so the component wakes with its
    // markers in place.
    Object& level = Object::Create("TutorialTriggers").Hidden();
    auto& triggers = level.Add<TutorialTriggers>();
    Object& pit = level.Child("Pit");
    Object& second = level.Child("Second");
    Object& store = level.Child("Store");
    triggers.triggers = {{pit, 1}, {second, 1}, {store, 2}};
    level.SetActive(true);
    // Two markers name page 1, and the one listed first is lit. Page 0 has none, so showing it
    // must also leave the store's marker off after page 2.
    for (const auto& [page, pitOn, storeOn] : {std::tuple{1, true, false}, {2, false, true}, {0, false, false}}) {
        overlay->ShowPage(page);
        EXPECT_EQ(pit.activeSelf(), pitOn) << page;
        EXPECT_FALSE(second.activeSelf()) << "the first marker of a page wins";
        EXPECT_EQ(store.activeSelf(), storeOn) << page;
        overlay->Close();
    }
}

} // namespace
} // namespace bw
