#pragma once

#include "driver/driver.h"
#include "driver/operator/operator.h"
#include "driver/shortcuts.h"
#include "driver/world.h"
#include "engine/scene/find.h"
#include "support/engine_test.h"

namespace bw {
class DragableProduct;
class OnMapArea;
class SpecialBuilding;
} // namespace bw

namespace bw::driver {

/// A test of the whole game, which starts at the boot scene with an empty data folder. Any failed callback fails it.
class PlayTest : public testing::Test {
protected:
    explicit PlayTest(Driver::Settings settings = {});
    ~PlayTest() override;

    /// Runs the driver's commands, one a line, and throws at the first that fails. Answers the last one's JSON.
    std::string Do(std::string_view commands);
    /// Saves, quits, starts again and enters the town.
    void SaveAndRestart() { Do("save\nrestart\nresume"); }
    /// Drags the list on the right of the screen up by a finger, a little at a time, until the text is shown.
    bool ScrollUntilShown(std::string_view text);
    /// Takes a screenshot into the folder that BRACKWOLD_SHOTS names, if it is set.
    void Shot(std::string_view name);
    /// Takes a screenshot looking down on the site from above its southern edge, and gives the camera back.
    void ShotFromAbove(const OnMapArea& site, std::string_view name);

    /// Whether some widget on the screen shows exactly this text.
    static bool Shows(std::string_view text);
    /// The town's site of that name, shown or not, if it is a `T`.
    template <class T = OnMapArea>
    static Ref<T> SiteNamed(std::string_view name) {
        for (const Ref<T> site : FindAll<T>(Inactive::Include))
            if (site->object().name == name) return site;
        return nullptr;
    }
    /// Claims a landmark's or a contract's site, as its row on the map would, having a contract's site offer the contract
    /// of that name; waits until its building stands.
    void ClaimSite(OnMapArea& site, std::string_view contract);
    /// The first district's landmark, the bus station, shown or not.
    static Ref<SpecialBuilding> BusStation();
    /// The loose pieces that belong to the site.
    static RefList<DragableProduct> SuppliesOf(const OnMapArea& site);

    TempFolder dataDir;
    std::optional<Driver> running;
    Driver& game;
    Hands& hands;

private:
    int failuresBefore_;
};

} // namespace bw::driver
