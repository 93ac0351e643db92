#pragma once

#include "play/play_test.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <string_view>
#include <vector>

namespace bw {
class Plot;
} // namespace bw

namespace bw::driver {

/// What `PageShown` answers while no tutorial page is on screen.
constexpr int kNoPage = -1;

/// A player who follows the tutorial from an empty data folder, by fingers and keys only.
class TutorialPlayer : public PlayTest {
protected:
    nlohmann::json State() { return nlohmann::json::parse(Do("state")); }
    /// The page on screen, or `kNoPage`.
    int PageShown();
    void ClosePage() { Do("tap \"Tutorial 1/Content/Close\"\nwait 0.5"); }
    /// A new company named Kiesel, from the first screen on.
    void Found();
    /// Kiesel's town again, after a restart.
    void Enter() { Do("wait 4\ntap \"Profile Kiesel/Line/Play\"\nwait 12"); }
    void OpenTheMap() { Do("key press M\nwait 1.5"); }
    /// From the open map, as its page says: the bus station's row, and the job in its details.
    void TakeTheBusStation();
    /// From the town, by the pause panel: the dealer's buy button on the row of that model, which a finger drags into
    /// sight.
    void BuyAtTheDealer(std::string_view model);
    /// Out of the dealer and the pause panel, back to the town, by their back buttons.
    void LeaveTheMenus();
    /// From the open map: the lot's row, its purchase if it is not owned yet, and its projects.
    void OpenTheLotsProjects(Plot& lot, std::string_view row);
    /// The operator plays the step; answers the pages that it read on the way, each seen by `onPage` first. It stops
    /// with a `CommandError` at the first tick at which `stopWhen` holds.
    std::vector<int> Operate(const std::function<bool()>& stopWhen = {});
    /// Closes the page on screen, noting it, and each that it brings after it; stops at `until`, and answers whether
    /// it came. `onPage` sees each page before it is closed.
    bool ReadOn(std::vector<int>& seen, int until = kNoPage);

    /// Looks at each page as it is read, before it is closed.
    std::function<void(int page)> onPage;
    /// Called after each tick of the operator's play.
    std::function<void()> eachTick;
};

/// The town's first lot.
Plot& Lot1();

} // namespace bw::driver
