#include "content/screens/kit/frames.h"
#include "game/ui/frame/screen_manager.h"
#include "game/ui/frame/ui_panel.h"
#include "support/engine_test.h"

namespace bw {
namespace {

/// A panel that counts its builds, with or without the opening animation that the screens use.
class CountingPanel : public UIPanel {
public:
    int builds = 0;
    void Build() override { ++builds; }
};

class PanelFrameTest : public EngineTest {
protected:
    PanelFrameTest() { screens = Object::Create("Screens").Add<ScreenManager>(); }

    CountingPanel& MakePanel(std::string name, bool animated = true) {
        Object& root = Object::Create(std::move(name));
        root.Child("Content");
        auto& panel = root.Add<CountingPanel>();
        if (animated) screens::AnimateOpening(root);
        root.SetActive(false);
        return panel;
    }

    /// Long enough for any closing animation to reach "Closed".
    void LetAnimationsEnd() { Wait(1); }

    Ref<ScreenManager> screens;
};

TEST_F(PanelFrameTest, OpeningTheOpenPanelAgainChangesNothing) {
    CountingPanel& map = MakePanel("Map");
    MakePanel("Other").object().SetActive(true);
    screens->OpenPanel(map);
    const int place = map.object().siblingIndex();
    map.object().SetSiblingIndex(0);
    screens->OpenPanel(map);
    EXPECT_EQ(map.builds, 1);
    EXPECT_EQ(map.object().siblingIndex(), 0) << "it was moved again, from " << place;
}

TEST_F(PanelFrameTest, BackWalksTheHistoryDownAndThenClosesTheLastPanel) {
    CountingPanel& map = MakePanel("Map");
    CountingPanel& projects = MakePanel("Projects");
    screens->panels = {{"Map", map}, {"Projects", projects}};
    screens->OpenPanelWithId("Map");
    screens->CloseAndOpenPanelWithId("Projects");
    EXPECT_EQ(screens->openPanel(), &projects);
    EXPECT_EQ(screens->HasPreviousPanel(), &map);

    screens->Back();
    EXPECT_EQ(screens->openPanel(), &map);
    EXPECT_FALSE(screens->HasPreviousPanel());
    LetAnimationsEnd();
    EXPECT_FALSE(projects.object().activeSelf());

    screens->Back();
    EXPECT_FALSE(screens->openPanel());
    LetAnimationsEnd();
    EXPECT_FALSE(map.object().activeSelf());
}

TEST_F(PanelFrameTest, APanelOutOfHistoryOrAgainstBackStaysAsItIs) {
    CountingPanel& first = MakePanel("First");
    CountingPanel& second = MakePanel("Second");
    first.isInHistory = false;
    screens->OpenPanel(first);
    screens->CloseAndOpenPanel(second);
    EXPECT_FALSE(screens->HasPreviousPanel()) << "a panel that keeps no history was pushed";

    second.cantBack = true;
    screens->Back();
    EXPECT_EQ(screens->openPanel(), &second);
}

TEST_F(PanelFrameTest, APanelReopenedWhileItClosesStaysOpen) {
    CountingPanel& pause = MakePanel("Pause");
    screens->OpenPanel(pause);
    Tick();
    screens->ClosePanel(false);
    Tick();
    screens->OpenPanel(pause);
    LetAnimationsEnd();
    EXPECT_TRUE(pause.object().activeSelf());
    EXPECT_EQ(screens->openPanel(), &pause);
}

TEST_F(PanelFrameTest, APanelWithoutAnAnimatorIsPutAwayAtOnce) {
    CountingPanel& plain = MakePanel("Plain", false);
    screens->OpenPanel(plain);
    screens->ClosePanel();
    EXPECT_FALSE(plain.object().activeSelf());
}

TEST_F(PanelFrameTest, ResettingGoesBackToTheOldestPanel) {
    CountingPanel* panels[] = {&MakePanel("A"), &MakePanel("B"), &MakePanel("C"), &MakePanel("D")};
    screens->OpenPanel(*panels[0]);
    for (int i = 1; i < 4; ++i) screens->CloseAndOpenPanel(*panels[i]);
    screens->ResetPanels();
    EXPECT_EQ(screens->openPanel(), panels[0]);
    EXPECT_FALSE(screens->HasPreviousPanel());
}

} // namespace
} // namespace bw
