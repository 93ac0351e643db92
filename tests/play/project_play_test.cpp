// A project chosen on a lot that the test grants, started from the HUD's project choice, each of its steps skipped from
// the HUD, and the summary that follows.

#include "engine/platform/localization.h"
#include "engine/widgets/graphics/text.h"
#include "game/construction/building/building.h"
#include "game/construction/catalogue/building_project.h"
#include "game/construction/sites/plot.h"
#include "game/session/game_controller.h"
#include "game/session/records/profile.h"
#include "game/ui/frame/screen_manager.h"
#include "game/ui/projects/summary/ui_notifications.h"
#include "game/ui/widgets/row_parts.h"
#include "game/ui/widgets/ui_text.h"
#include "play/granted_lot.h"
#include "play/play_test.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace bw::driver {
namespace {

using ProjectPlayTest = PlayTest;

TEST_F(ProjectPlayTest, AProjectChosenOnAGrantedLotIsStartedItsStepsSkippedAndItsPaySummed) {
    Do("company Kranwerk");
    BuildingProject& project = AddTestProject();
    Plot& lot = GrantLot();
    game.Wait(1);
    const int coinsBefore = Company().profileData.coins;
    OpenPanelFor(game, "Projects", lot);
    Shot("projects-first");
    hands.Tap("Test shed");
    game.Wait(0.5f);
    Shot("projects");
    hands.Tap("Build");
    game.Wait(2);
    ASSERT_TRUE(lot.building) << "the project is started";
    EXPECT_EQ(lot.building->project, &project);

    // The pause panel leads to the list of the steps that remain.
    hands.TapWhenReady("PauseButton");
    hands.TapWhenReady(Localization::Translate("GO_STEPS"));
    game.Wait(1);
    const auto shown = Widgets::ListVisible();
    EXPECT_TRUE(std::ranges::any_of(shown, [](const VisibleWidget& widget) {
        return widget.path.find("TopBar/Tasks/List") != std::string::npos && widget.text == "Step 1";
    })) << "the step list is open";
    EXPECT_FALSE(ScreenManager::GetInstance()->openPanel()) << "over the game, not over the pause panel";

    for (int step = 0; step < int(TestProjectPrices().size()) && !SummaryShows(); ++step) {
        hands.TapWhenReady("Skip/Button");
        hands.TapWhenReady("Confirm");
        game.WaitUntil(SummaryShows, 8);
    }
    ASSERT_TRUE(SummaryShows());
    game.Wait(Summary().timeToTweenPriceAndExp + 1);
    Shot("summary");

    // A step skipped at once has earned nothing yet, so the company is paid what the rows add up to, which is nothing.
    const int earned = Company().profileData.coins - coinsBefore;
    EXPECT_EQ(Summary().profitBox->text(), std::to_string(earned)) << "the summary's pay is what the steps paid";
    std::vector<std::string> rows;
    int sum = 0;
    for (const Ref<UIProfitItem> row : Summary().profitContainer->GetAllInChildren<UIProfitItem>()) {
        rows.push_back(row->label->text());
        sum += std::stoi(row->value->text());
    }
    EXPECT_THAT(rows, testing::ElementsAre("Step 1", "Step 2", "Construction bonus")) << "a row for each step";
    EXPECT_EQ(sum, earned);
    EXPECT_TRUE(lot.finished) << "the lot counts its building as finished";

    // The summary takes the keys while it shows: the back key closes it, and gives them back to the vehicle.
    hands.Press("Escape");
    game.Wait(1);
    EXPECT_FALSE(SummaryShows());
    EXPECT_EQ(game.shortcuts, 2) << "the company and the panel's lot; the rest is tapped";
}

} // namespace
} // namespace bw::driver
