/*
 * Runs the real overlay under synthetic fingers and keys, to check who receives input while a page
 * is up, what the page says and where it sits. A game button lies under the box and answers both
 * to a tap in the middle and to the Map shortcut, so gameClicks reveals any input that slips
 * through. Tests announce pages through the manager and tick before reading, because input and
 * layout are handled in the tick.
 */
#include "content/screens/kit/controls.h"
#include "content/screens/tutorial/tutorial_overlay.h"
#include "content/screens/tutorial/tutorial_settings.h"
#include "engine/input/synthetic_input.h"
#include "engine/platform/localization.h"
#include "game/ui/tutorial/tutorial_manager.h"
#include "game/ui/tutorial/tutorial_replay.h"
#include "game/ui/tutorial/tutorial_ui.h"
#include "game/vehicles/input/ql_input_manager.h"
#include "support/engine_test.h"

namespace bw {
namespace {

/// The HUD's overlay as the game builds it, over a button of the game, under the manager of a new player.
class TutorialOverlayTest : public EngineTest {
protected:
    TutorialOverlayTest() {
        Object::Create("Input").Add<QLInputManager>();
        Object& canvas = Object::Create("HUD");
        screens::AddCanvas(canvas);
        UIButton& map = screens::TextButton({canvas, "Map"}, "MAP");
        map.rect().Pin(anchor::kCenter, {}, {200, 60});
        map.onClick.Add([this] { ++gameClicks; });
        screens::Shortcut(map, "Map");
        overlay = screens::BuildTutorialOverlay(canvas);
        manager = Object::Create("TutorialManager").Add<TutorialManager>();
        Tick();
    }

    // The point is the middle of the screen, where the map button is pinned. Finger down and
    // finger up fall in separate ticks so that both are seen, and two more let the result arrive.
    void Tap() {
        const Vec2 middle{640, 360};
        SyntheticInput::FingerDown(1, middle);
        Tick();
        SyntheticInput::FingerUp(1, middle);
        Tick(2);
    }

    void Press(std::string_view key) {
        SyntheticInput::Key(key, true);
        Tick();
        SyntheticInput::Key(key, false);
        Tick(2);
    }

    int Shown() const { return overlay->isShowing ? overlay->currentPage : -1; }

    Ref<TutorialUI> overlay;
    Ref<TutorialManager> manager;
    int gameClicks = 0;
};

TEST_F(TutorialOverlayTest, APageTakesEveryTapAndKeyUntilItClosesAndThenTheGameHasThem) {
    TutorialManager::TriggerTutorial(0, false, false);
    Tick();
    EXPECT_EQ(overlay->header->text(), Localization::Translate("TUTORIAL_WELCOME_HEADER"));
    Tap();
    EXPECT_EQ(Shown(), 1) << "a tap closes the page, and the chapter goes on";
    Press("Return");
    EXPECT_EQ(Shown(), 2) << "so does the key";
    Press("M");
    EXPECT_EQ(Shown(), 2);
    EXPECT_EQ(gameClicks, 0) << "the button under the page saw neither tap nor key";

    // Six taps close pages 2 to 7, and page 7 ends the chapter, so nothing follows it.
    for (int page = 2; page <= 7; ++page) Tap();
    EXPECT_EQ(Shown(), -1);
    Tap();
    Press("M");
    // One click comes from the tap and one from the M key.
    EXPECT_EQ(gameClicks, 2) << "with the box gone, the game's button works";
}

TEST_F(TutorialOverlayTest, APageNamesTheKeysOnceThePlayerTakesThemUp) {
    // Page 7 is made due directly, which spares the test the seven pages before it.
    manager->currentTutorial = 7;
    TutorialManager::TriggerTutorial(7, false, false);
    Tick();
    EXPECT_EQ(overlay->description->text(), Localization::Translate("TUTORIAL_OPENTHEMAP_DESCRIPTION"));
    Press("F5"); // no binding; the keys are in use all the same
    EXPECT_EQ(Shown(), 7);
    // The page is still open, so its text must change in place when the device does.
    EXPECT_THAT(overlay->description->text(), testing::HasSubstr("<b>M</b>"));
}

TEST_F(TutorialOverlayTest, EachPageOfAChapterSitsWhereItAsksWhateverPlaceThePagesBeforeItHad) {
    // The header heads the box. Counted down from the top of the screen, which is 720 high.
    const auto headerHeight = [&] { return 720 - overlay->header->Get<WidgetRect>()->ScreenRect().center().y; };
    TutorialManager::TriggerTutorial(0, false, false);
    Tick(30);
    for (int page = 0; page <= 7; ++page) {
        // This stops the test on a wrong page, whose position would be checked against the wrong
        // number.
        ASSERT_EQ(Shown(), page);
        const float y = headerHeight();
        // The three bands do not overlap: under 200, 200 to 400, and over 400. A box that kept the
        // place of the page before would therefore fail wherever the position changes.
        switch (overlay->Page(page)->position) {
        case TutorialPage::TutorialPosiitionType::TOP: EXPECT_LT(y, 200) << "page " << page; break;
        case TutorialPage::TutorialPosiitionType::MIDDLE: EXPECT_NEAR(y, 300, 100) << "page " << page; break;
        case TutorialPage::TutorialPosiitionType::BOTTOM: EXPECT_GT(y, 400) << "page " << page; break;
        }
        Tap();
        // The box gets thirty ticks to settle before the next page is measured.
        Tick(30);
    }
}

TEST_F(TutorialOverlayTest, TheReplayButtonListsTheFinishedChaptersAndBackHidesThem) {
    Object& settings = Object::Create("Settings");
    screens::AddCanvas(settings, -1);
    // The button sits on another canvas and is given no overlay, yet the list has to open under
    // the overlay.
    UIReshowTutorial& replay = screens::TutorialReplayButton({settings, "Replay"});
    manager->currentTutorial = 10; // 0 to 7, and 8 to 9, are finished
    replay.ReShowTutorial();
    Tick();
    const Ref<UIListOfTutorialPages> list = overlay->GetInChildren<UIListOfTutorialPages>();
    ASSERT_TRUE(list);
    EXPECT_EQ(list->container->childCount(), 2);
    // Escape acts as the back key for the list.
    Press("Escape");
    EXPECT_FALSE(list->object().activeSelf());
}

} // namespace
} // namespace bw
