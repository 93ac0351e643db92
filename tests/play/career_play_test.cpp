#include "engine/platform/screen.h"
#include "engine/widgets/widget_rect.h"
#include "engine/widgets/widgets.h"
#include "game/construction/building/building.h"
#include "game/construction/catalogue/folders.h"
#include "game/construction/catalogue/vehicle_object.h"
#include "game/construction/sites/on_map_area.h"
#include "game/construction/sites/plot.h"
#include "game/roads/traffic/ai_control_manager.h"
#include "game/session/game_controller.h"
#include "game/ui/tutorial/tutorial_ui.h"
#include "play/tutorial_player.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <limits>
#include <map>
#include <numeric>

namespace bw::driver {
namespace {

/// What each page speaks of, which must show beside its box: ends of paths or texts. A page that is missing speaks of
/// nothing on the screen, or of a place in the town.
const std::map<int, std::vector<std::string_view>> kPointsAt{
    {1, {"TopBar/Row/Coins/Amount", "TopBar/Row/Level"}},
    {2, {"Steering/Buttons/Left", "Steering/Buttons/Right"}},
    {3, {"Pedals/Throttle", "Pedals/Brake", "Pedals/Gear"}},
    {4, {"GeneralButtons/ChangeCamera"}},
    {5, {"SmallMap"}},
    {6, {"PauseButton"}},
    {7, {"SmallMap"}},
    {8, {"Display/Picture"}},
    {9, {"Bus Station"}},
    {11, {"VehicleSwitcher/Next"}},
    {12, {"SmallMap"}},
    {13, {"ModeButton"}},
    {14, {"Main/SlewLeft", "Main/BoomUp", "Second/ArmOut", "Second/BucketCurl"}},
    {15, {"CurrentTask/Percent", "Skip/Button"}},
    {16, {"VehicleSwitcher/Next"}},
    {19, {"Flatbed/Panels"}},
    {20, {"SmallMap"}},
    {21, {"Flatbed/Panels"}},
    {22, {"Summary/Content/Card/Column/Middle/Model"}},
    {23, {"Summary/Content/Card/Column/Buttons/Continue", "PauseButton"}},
    {24, {"Dealer/Safe/Header/Back"}},
    {25, {"Side/Items/Content/Contract"}}, // the lots for sale follow the jobs, a drag further down
    {26, {"Timber Cabin", "Project/Action"}},
    {27, {"VehicleSwitcher/Next"}},
    {28, {"SmallMap"}},
    {30, {"SmallMap"}},
    {34, {"Summary/Content/Card/Column/Middle/Model"}},
    {35, {"PauseButton"}},
};

bool Names(const VisibleWidget& widget, std::string_view target) {
    return widget.text == target || widget.path == target || widget.path.ends_with("/" + std::string(target));
}

/// The page's box, in pixels from the top left as the widgets' rectangles are.
Rect PageBox() {
    const Rect fromBottom = TutorialUI::Instance()->content->FindDescendant("Box")->Get<WidgetRect>()->ScreenRect();
    return {fromBottom.x, Screen::size().y - fromBottom.max().y, fromBottom.width, fromBottom.height};
}

bool Within(const Rect& inner, const Rect& outer) {
    return outer.Contains(inner.min()) && outer.max().x >= inner.max().x && outer.max().y >= inner.max().y;
}

/// One career from an empty data folder, with the town's traffic running: the tutorial followed page by page, each
/// job played by the operator's hands.
class CareerPlayTest : public TutorialPlayer {
protected:
    CareerPlayTest() {
        onPage = [this](int page) {
            read.push_back(page);
            LookAt(page);
        };
        eachTick = [this] { Watch(); };
    }

    /// Whether what the page speaks of shows on the screen, beside its box.
    void LookAt(int page) {
        Watch();
        const auto spoken = kPointsAt.find(page);
        if (spoken == kPointsAt.end()) return;
        const Rect box = PageBox();
        const std::vector<VisibleWidget> shown = Widgets::ListVisible();
        for (const std::string_view target : spoken->second) {
            const auto widget = std::ranges::find_if(shown, [&](const VisibleWidget& w) { return Names(w, target); });
            EXPECT_TRUE(widget != shown.end() && !widget->offScreen && !Within(widget->rect, box))
                << "page " << page << " speaks of " << target << ", which "
                << (widget == shown.end() ? "is not shown"
                    : widget->offScreen   ? "is off the screen"
                                          : "its box hides");
        }
    }
    /// Notes the company's coins, and the cars on the town's roads.
    void Watch() {
        if (GameController::Instance()) lowestCoins = std::min(lowestCoins, Company().profileData.coins);
        if (const Ref<AiControlManager> traffic = AiControlManager::GetInstance())
            mostCars = std::max(mostCars, Count(traffic->GetAIVehicle()));
    }

    /// Every step of the tracked site's building until it is finished, each played by the operator, with the pages
    /// that come on the way; then the summary, closed as a player does after reading the pages over it.
    void PlayTheJob() {
        game.WaitUntil([] { return bool(TrackedSite().building); }, 10);
        const Ref<Building> building = TrackedSite().building;
        ASSERT_TRUE(building) << "a building rises on the site";
        while (building && !building->finished) {
            Operate(stopWhen);
            ReadOn();
        }
        // Unless the operator closed it already: a page over the summary may bring the next one a moment after it
        // is closed.
        constexpr std::string_view kContinue = "Summary/Content/Card/Column/Buttons/Continue";
        game.Wait(3);
        for (int look = 0; look < 20 && Hands::Find(kContinue) && !Hands::CanTap(kContinue); ++look) {
            ReadOn();
            game.Wait(0.5f);
        }
        if (Hands::CanTap(kContinue)) hands.Tap(kContinue);
        game.Wait(1);
    }
    /// The pages on screen, each seen by `onPage`.
    void ReadOn() {
        std::vector<int> seen;
        TutorialPlayer::ReadOn(seen);
    }
    /// From the first screen to the bus station's job taken, by what the pages say.
    void FoundAndTakeTheBusStation() {
        Found();
        ReadOn();
        Do("tap SmallMap\nwait 1.5");
        ReadOn();
        TakeTheBusStation();
        ReadOn();
        Do("hands fingers");
    }
    /// With the coins never below zero, so that the company could always pay for what it needed.
    void ExpectPlayedAmongTheTrafficByInputAlone() {
        EXPECT_GE(lowestCoins, 0);
        EXPECT_GT(mostCars, 0) << "the town's traffic runs";
        const nlohmann::json state = State();
        EXPECT_EQ(state["shortcuts"], 0);
        EXPECT_EQ(state["errors"], 0);
    }
    /// From the first screen through the bus station, the mixer bought, a lot bought and the cabin built on it, to a
    /// second machine bought with what the cabin paid. It ends at the first tick at which `stopWhen` holds.
    void PlayTheCareer() {
        FoundAndTakeTheBusStation();
        PlayTheJob();
        // What the first job paid buys the mixer, the lot and the cabin's materials.
        BuyAtTheDealer("ConcreteMixer");
        ASSERT_TRUE(Owns("ConcreteMixer"));
        ReadOn();
        LeaveTheMenus();
        Do("tap SmallMap\nwait 1.5");
        ReadOn();
        Plot& lot = Lot1();
        OpenTheLotsProjects(lot, "Lot 1");
        ASSERT_TRUE(lot.owned);
        ReadOn();
        Do("tap \"Timber Cabin\"\nwait 0.5\ntap Build\nwait 2");
        ReadOn();
        PlayTheJob();
        // And the cabin pays for another machine.
        BuyAtTheDealer("RoadRoller");
        EXPECT_TRUE(Owns("RoadRoller"));
        ReadOn();
    }
    /// Shows where the operator stuck, for whoever looks into a failure.
    void Stuck() { Shot(fmt::format("career-stuck-after-page-{}", read.empty() ? -1 : read.back())); }

    /// Plays until the page `last` comes, which ends the play: the operator's stop there is the only one expected.
    void PlayUntilThePage(int last, const std::function<void()>& play, std::string_view endedBefore) {
        stopWhen = [this, last] { return !read.empty() && read.back() == last; };
        try {
            play();
            ADD_FAILURE() << "the play ended before " << endedBefore;
        } catch (const CommandError& error) {
            if (read.empty() || read.back() != last) {
                Stuck();
                ADD_FAILURE() << "the operator stopped: " << error.what();
            }
        }
        EXPECT_EQ(read, PagesUpTo(last));
    }
    static std::vector<int> PagesUpTo(int last) {
        std::vector<int> pages(std::size_t(last) + 1);
        std::iota(pages.begin(), pages.end(), 0);
        return pages;
    }

    static bool Owns(std::string_view model) {
        const std::string path = std::string(Folders::kVehicles) + std::string(model);
        return Session().HasVehicle(Resources::Load<VehicleObject>(path));
    }

    std::vector<int> read;          ///< The tutorial's pages, as they were read.
    std::function<bool()> stopWhen; ///< Ends a step's play early.
    int lowestCoins = std::numeric_limits<int>::max();
    int mostCars = 0;
};

TEST_F(CareerPlayTest, TheBusStationsKitBringsThePagesOnTheCraneAndTheFlatbedsBedInOrder) {
    constexpr int kLastPage = 19; // the bed opened at the yard: the forks do not yet load every piece of the kit
    FoundAndTakeTheBusStation();
    PlayUntilThePage(kLastPage, [this] { PlayTheJob(); }, "the page on loading the bed");
    ExpectPlayedAmongTheTrafficByInputAlone();
}

TEST_F(CareerPlayTest, ANewCompanyFollowsEveryTutorialPageFromTheBusStationThroughItsCabinToASecondMachine) {
    try {
        PlayTheCareer();
    } catch (const CommandError&) {
        Stuck();
        ADD_FAILURE() << "the career stalled after the pages " << testing::PrintToString(read);
        throw;
    }

    EXPECT_EQ(read, PagesUpTo(36));
    ExpectPlayedAmongTheTrafficByInputAlone();
}

} // namespace
} // namespace bw::driver
