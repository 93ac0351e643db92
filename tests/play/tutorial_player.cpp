#include "play/tutorial_player.h"

#include "engine/platform/localization.h"
#include "engine/scene/find.h"
#include "engine/widgets/controls/button.h"
#include "engine/widgets/graphics/text.h"
#include "game/construction/catalogue/vehicle_object.h"
#include "game/construction/sites/plot.h"
#include "game/session/game_controller.h"
#include "game/ui/dealer/ui_dealer.h"
#include "game/ui/tutorial/tutorial_ui.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace bw::driver {
namespace {

constexpr float kOperatorSeconds = 2400; ///< Of game time for a step: a kit with trips to the yard takes long, and
                                         ///< walls wait for the machines of the steps before to go home.

} // namespace

Plot& Lot1() {
    for (const Ref<Plot> lot : Session().parcelsList)
        if (lot && lot->object().name == "Lot1") return *lot;
    throw CommandError("no Lot1");
}

int TutorialPlayer::PageShown() {
    const nlohmann::json state = State();
    return state["tutorial"].is_null() ? kNoPage : state["tutorial"].get<int>();
}

void TutorialPlayer::Found() {
    Do("wait 4\ntap Continue\nwait 1\ntap \"New company\"\nwait 1\ntap \"Card/Name\"\nwait 0.5\ntype Kiesel\n"
       "wait 0.5\ntap \"Found the company\"\nwait 15");
}

void TutorialPlayer::TakeTheBusStation() {
    ASSERT_TRUE(ScrollUntilShown("Bus Station"));
    // The fade that brings the site's machines lies under the page that comes with the job; a player reads it
    // meanwhile, and sees the game again before the next page.
    Do("tap \"Bus Station\"\nwait 1\ntap \"Take the job\"\nwait 1\ntap \"Facts/TakeJob\"\nwait 3");
}

void TutorialPlayer::BuyAtTheDealer(std::string_view model) {
    hands.TapWhenReady("PauseButton");
    hands.TapWhenReady(Localization::Translate("GO_DEALER"));
    game.Wait(1);
    for (int drag = 0; drag < 12; ++drag) {
        for (const Ref<UIDealerItem> row : FindAll<UIDealerItem>())
            if (row->vehicleObject && row->vehicleObject->name == model && row->buyButton &&
                Hands::CanTap(row->buyButton->object())) {
                hands.Tap(row->buyButton->object());
                game.Wait(2);
                return;
            }
        // Slowly, so that the list does not fly on past a row.
        Do("touch down 1 640 600\nwait 0.1\ntouch move 1 640 500\nwait 0.1\ntouch move 1 640 400\nwait 0.1\n"
           "touch up 1 640 400\nwait 0.5");
    }
    FAIL() << "the dealer shows no way to buy " << model;
}

void TutorialPlayer::LeaveTheMenus() {
    for (int back = 0; back < 3 && !Hands::CanTap("SmallMap"); ++back) Do("tap Header/Back\nwait 1");
}

void TutorialPlayer::OpenTheLotsProjects(Plot& lot, std::string_view row) {
    ASSERT_TRUE(ScrollUntilShown(row));
    Do(fmt::format("tap \"{}\"\nwait 1", row));
    if (!lot.owned) {
        ASSERT_TRUE(ScrollUntilShown("Buy"));
        Do("tap Buy\nwait 1");
    }
    Do("tap \"Choose a project\"\nwait 1.5");
}

std::vector<int> TutorialPlayer::Operate(const std::function<bool()>& stopWhen) {
    Operator player(game, kOperatorSeconds);
    player.onPage = onPage;
    player.eachTick = eachTick;
    player.stopWhen = stopWhen;
    player.PlayStep();
    return player.pagesRead;
}

bool TutorialPlayer::ReadOn(std::vector<int>& seen, int until) {
    for (int page = PageShown(); page != kNoPage; page = PageShown()) {
        if (page == until) return true;
        seen.push_back(page);
        // Every page that these tests read is read by a finger, so it names no key.
        EXPECT_THAT(TutorialUI::Instance()->description->text(), testing::Not(testing::HasSubstr("<b>")))
            << "page " << page;
        if (onPage) onPage(page);
        Shot("tutorial-" + std::to_string(page));
        ClosePage();
    }
    return false;
}

} // namespace bw::driver
