/*
 * Checks the list of finished chapters, their replay, and the pair of buttons that turns the
 * tutorial on or off. A chapter runs up to a page that does not chain on, or to the last page.
 * ReShowTutorial lists the chapters that lie wholly below the manager's count, and a click on one
 * plays its pages through the overlay without moving the count. MakeTutorial has to run before
 * MakeList, which hangs the list under the overlay.
 */
#include "engine/platform/localization.h"
#include "engine/platform/preferences.h"
#include "engine/widgets/controls/button.h"
#include "engine/widgets/graphics/text.h"
#include "game/session/game_settings.h"
#include "game/ui/tutorial/tutorial_replay.h"
#include "game/ui/tutorial/tutorial_setting.h"
#include "tutorial_fixture.h"

namespace bw {
namespace {

class TutorialReplayTest : public TutorialTest {
protected:
    /// A list under the overlay, of buttons that show their label, and the replay button wired to it.
    void MakeList() {
        // The list starts hidden, so its container and prefab are set before it first opens.
        Object& root = overlay->object().Child("Chapters").Hidden();
        list = root.Add<UIListOfTutorialPages>();
        list->container = root.Child("Container");
        list->itemPrefab = Template("Chapter", [](Object& button) {
            button.Add<Button>();
            auto& select = button.Add<UITutorialSelectPageButton>();
            select.label = button.Child("Label").Add<Text>();
        });
        reshow = Object::Create("Replay").Add<UIReshowTutorial>();
        reshow->listOfTutorialPages = list;
    }

    /// Each chapter's pages, and the label of its button.
    std::vector<std::pair<std::vector<int>, std::string>> Listed() const {
        // The buttons themselves are read, in child order, so one left over from an earlier
        // opening would show as an extra entry.
        std::vector<std::pair<std::vector<int>, std::string>> listed;
        for (const Ref<Object>& button : list->container->children()) {
            const auto& select = *button->Get<UITutorialSelectPageButton>();
            listed.emplace_back(select.pages, select.label->text());
        }
        return listed;
    }

    Ref<UIListOfTutorialPages> list;
    Ref<UIReshowTutorial> reshow;
};

TEST_F(TutorialReplayTest, TheListHoldsTheChaptersSeenToTheirEndNamedByTheirFirstPage) {
    Localization::AddTerm("TUTORIAL_PAGE0_HEADER", {"Welcome"});
    Localization::AddTerm("TUTORIAL_PAGE3_HEADER", {"Digging"});
    using Listing = std::vector<std::pair<std::vector<int>, std::string>>;
    const Listing both{{{0, 1, 2}, "Welcome"}, {{3, 4}, "Digging"}};
    // Page 5 has no header term, so its label is the key itself, formed from the name "Page 5" in
    // capitals without the space.
    const Listing allPages{
        {{0, 1, 2}, "Welcome"}, {{3, 4}, "Digging"}, {{5, 6, 7, 8, 9, 10, 11}, "TUTORIAL_PAGE5_HEADER"}};
    struct Case {
        int counter;
        bool shown;
        Listing listing;
    };
    // Chapters end at 2 and 4. A count of 3 is past page 2 and lists one chapter, while 5 is past
    // page 4 as well and lists two. The counts also fall from case to case, so the list must lose
    // buttons as well as gain them.
    const Case cases[] = {
        {1, false, {}},                             // the first chapter is under way
        {6, true, both},                            // 5 chains on, so its chapter is left out
        {5, true, both},                            // 4 ends a chapter
        {3, true, {both[0]}}, {40, true, allPages}, // a count beyond the pages lists them all and no more
    };
    MakeTutorial(0, {2, 4});
    MakeList();
    for (const Case& c : cases) {
        manager->currentTutorial = c.counter;
        // The list is closed first, so that finding it open is the work of this call. With no
        // finished chapter it must stay closed.
        list->object().SetActive(false);
        reshow->ReShowTutorial();
        EXPECT_EQ(list->object().activeSelf(), c.shown) << "at " << c.counter;
        if (c.shown) {
            EXPECT_EQ(Listed(), c.listing) << "at " << c.counter;
        }
    }
}

TEST_F(TutorialReplayTest, ChoosingAChapterReplaysItAndHidesTheList) {
    MakeTutorial(5, {2, 4});
    MakeList();
    reshow->listOfTutorialPages = nullptr; // found under the overlay, hidden as it is
    reshow->ReShowTutorial();
    // At a count of 5 the list holds pages 0 to 2 and pages 3 to 4, so child 1 is the second
    // chapter.
    list->container->ChildAt(1).Get<Button>()->Click();
    EXPECT_FALSE(list->object().activeSelf());
    std::vector<int> seen;
    while (Shown() >= 0) {
        seen.push_back(Shown());
        overlay->Close();
    }
    EXPECT_EQ(seen, (std::vector{3, 4}));
    // A replay leaves the count alone, so page 5 is still the next one due.
    EXPECT_EQ(manager->currentTutorial, 5);
}

TEST_F(TutorialTest, TheOnOffPairStoresItsChoiceAndDimsTheOtherButton) {
    // The pair stays hidden until each button knows the other, so that both wake fully wired.
    Object& pair = Object::Create("Pair").Hidden();
    const auto makeButton = [&pair](std::string name, TutorialActive::TutorialState state) -> TutorialActive& {
        Object& root = pair.Child(std::move(name));
        root.Add<Button>();
        auto& button = root.Add<TutorialActive>();
        button.type = state;
        // This child is shown while the button's state is not the chosen one.
        button.activeState = root.Child("Dimmed");
        return button;
    };
    TutorialActive& on = makeButton("On", TutorialActive::TutorialState::ON);
    TutorialActive& off = makeButton("Off", TutorialActive::TutorialState::OFF);
    on.otherButtons = {off};
    off.otherButtons = {on};
    pair.SetActive(true);
    EXPECT_FALSE(on.activeState->activeSelf()) << "on is the default";
    EXPECT_TRUE(off.activeState->activeSelf());

    off.Get<Button>()->Click();
    // Off is stored as 1. The click has to update both buttons, not just the one pressed.
    EXPECT_EQ(Preferences::GetInt("TutorialState"), 1);
    EXPECT_TRUE(on.activeState->activeSelf());
    EXPECT_FALSE(off.activeState->activeSelf());
}

} // namespace
} // namespace bw
