/*
 * Drives two service screens by raising the click events of their named buttons, then checks the
 * state that the screens leave behind. The fixture registers the content before either test asks
 * for a screen. One test loads the rating prompt into a scene of its own and goes from the stars
 * to the form to closing; the other opens the saved-game chooser twice and collects what its
 * callback receives.
 */
#include "content/content.h"
#include "content/services/local_service_screens.h"
#include "content/services/rate_prompt.h"
#include "engine/platform/services/services.h"
#include "engine/scene/find.h"
#include "engine/scene/scenes.h"
#include "engine/widgets/controls/button.h"
#include "game/services/rating/rate.h"
#include "game/services/rating/rate_popups.h"
#include "support/engine_test.h"

#include <fmt/format.h>

namespace bw {
namespace {

class ServiceScreensTest : public EngineTest {
protected:
    ServiceScreensTest() { RegisterContent(); }

    // Raises the button's authored click event directly, so no pointer input is simulated. The
    // name must belong to a descendant of `within` that has a Button, because both lookups are
    // dereferenced unchecked.
    static void Click(Object& within, std::string_view name) {
        within.FindDescendant(name)->Get<Button>()->onClick.authored.Raise();
    }
};

TEST_F(ServiceScreensTest, TheRatePromptOpensOnTheSecondBuildingAndItsStarsAndCloseWork) {
    Scenes::Define("RatePromptAlone", services::BuildRatePrompt);
    Scenes::Load("RatePromptAlone");
    Tick(3);
    const Ref<Rate> rate = Rate::Instance();
    ASSERT_TRUE(rate);
    EXPECT_TRUE(rate->object().activeSelf());
    EXPECT_FALSE(rate->ratePopup->object().activeSelf());
    rate->checkRate();
    rate->checkRate();
    ASSERT_TRUE(rate->ratePopup->object().activeSelf());

    Click(rate->ratePopup->object(), "Star_2");
    int lit = 0;
    // Each active star adds 1, so the sum is the number lit: clicking Star_2 must light two stars,
    // not just the one clicked.
    for (const auto& star : rate->ratePopup->stars) lit += star->activeSelf();
    EXPECT_EQ(lit, 2);
    Click(rate->ratePopup->object(), "RATE_SEND");
    EXPECT_TRUE(rate->formPopup->object().activeSelf()) << "Two stars lead to the form";
    Click(rate->formPopup->object(), "RATE_LATER");
    EXPECT_FALSE(rate->formPopup->object().activeSelf());

    // Puts the popup up again whatever the send step left, so that Close acts on an open one.
    rate->ratePopup->Show();
    Click(rate->ratePopup->object(), "Close");
    EXPECT_FALSE(rate->ratePopup->object().activeSelf());
}

TEST_F(ServiceScreensTest, TheLocalChooserAnswersWithThePlayersChoiceAndCloses) {
    std::vector<std::string> answers;
    const auto choose = [&answers](bool offerNew) {
        Services::GameServices().ChooseSlot({"Saved games", 2, offerNew, true},
                                            [&answers](GameServicesProvider::Status status, std::string slot) {
                                                answers.push_back(fmt::format("{} {}", NameOf(status), slot));
                                            });
    };
    choose(true);
    Tick();
    Click(*FindObject("SavedGames"), "New");
    Tick(2);
    choose(false);
    Tick();
    Click(*FindObject("SavedGames"), "Cancel");
    Tick(2);
    // Each entry is the status, a space and the slot. Neither choice names a slot, so both strings
    // end in the space.
    EXPECT_EQ(answers, (std::vector<std::string>{"Success ", "UserClosedUI "}));
    EXPECT_FALSE(FindObject("SavedGames"));
}

} // namespace
} // namespace bw
