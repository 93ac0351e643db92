// The longer run: every job that is not played whole elsewhere, taken by a company of the highest level with the
// whole fleet, and played by the operator from its first step to its pay, with no skip.

#include "driver/world.h"
#include "engine/scene/find.h"
#include "game/construction/building/building.h"
#include "game/construction/catalogue/building_project.h"
#include "game/construction/catalogue/folders.h"
#include "game/construction/sites/on_map_area.h"
#include "game/construction/sites/plot.h"
#include "game/construction/sites/quest_area.h"
#include "game/session/game_controller.h"
#include "play/play_test.h"
#include "play/whole_project.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

namespace bw::driver {
namespace {

/// A job and the place where it is built: a lot and its project, a landmark's place, or a contract's site and the
/// contract that it is made to offer.
struct EveryJob {
    std::string_view site;
    std::string_view project; ///< A lot's project or a contract; none for a landmark.
    std::string_view name;
};

[[maybe_unused]] void PrintTo(const EveryJob& job, std::ostream* out) { *out << job.name; }
std::string Name(const testing::TestParamInfo<EveryJob>& info) { return std::string(info.param.name); }

class EveryJobPlayTest : public PlayTest, public testing::WithParamInterface<EveryJob> {
protected:
    static Ref<OnMapArea> Site() { return SiteNamed(GetParam().site); }

    /// Takes the job as the map's row would: a lot by `begin`, the rest by claiming the site. Counted as a set-up.
    void Take() {
        const EveryJob& job = GetParam();
        const Ref<OnMapArea> site = Site();
        ASSERT_TRUE(site) << "the town has no place " << job.site;
        if (site.As<Plot>()) {
            Do(fmt::format("begin {} {}", job.site, job.project));
            return;
        }
        ++game.shortcuts;
        ClaimSite(*site, job.project);
    }

    void Look(std::string_view name) { ShotFromAbove(*Site(), name); }
};

TEST_P(EveryJobPlayTest, TheOperatorPlaysEveryStepByInputToThePay) {
    // The highest level offers every job and owns every machine that a job asks for; coins buy the materials.
    Do("company Builders\nwait 2\ngrant exp 100000\ngrant fleet\ngrant coins 60000\nwait 1");
    Take();
    if (HasFatalFailure()) return;
    const Ref<OnMapArea> site = Site();
    const int coins = Coins();
    Look(fmt::format("{}-taken", GetParam().name));
    // The look at the taken site holds the camera, which counts as a set-up; from here on nothing may.
    const int setUps = game.shortcuts;

    // A delivery of long goods comes in up to four truck trips, each of a quarter of an hour of game time or so.
    constexpr float kSecondsPerStep = 6000;
    PlayedProject played;
    try {
        played = PlayWholeProject(game, kSecondsPerStep);
    } catch (const CommandError& error) {
        // From the player's camera, behind the machine that stopped, and over the site.
        Shot(fmt::format("{}-stopped", GetParam().name));
        Look(fmt::format("{}-stopped-site", GetParam().name));
        FAIL() << "stopped at " << error.what();
    }
    RecordProperty("steps", fmt::format("{}", fmt::join(played.steps, " ")));
    EXPECT_TRUE(JobEnded(*site));
    EXPECT_TRUE(played.summaryShown || site.As<QuestArea>()) << "the summary came up";
    EXPECT_EQ(game.shortcuts, setUps) << "nothing skipped, nothing set up on the way";
    EXPECT_GT(Coins(), coins) << "the company earned by it";
    Do("wait 3");
    Look(fmt::format("{}-finished", GetParam().name));
}

constexpr EveryJob kPlayed[] = {
    {"Contract2", "ContractSlab", "ContractSlab"},
    {"Contract1", "ContractRoof", "ContractRoof"},
    {"Contract3", "ContractCellar", "ContractCellar"},
    {"Lot1", "ApartmentBlock", "ApartmentBlock"},
    {"Pipeline1", {}, "Pipeline"},
};

INSTANTIATE_TEST_SUITE_P(Played, EveryJobPlayTest, testing::ValuesIn(kPlayed), Name);

// The rest do not play through yet. Each stops at the step and for the reason beside it; a job moves up into the
// enabled set above once it is paid. `--gtest_also_run_disabled_tests` plays them as they stand.
constexpr EveryJob kStopping[] = {
    // Dug and poured; the bricks' delivery, of eight pallets: six are forked onto the flatbed at the products store,
    // from both of its sides, and driven to the site; the bed, closing, lays every pallet with its runners along the
    // bed, and once it has opened in the zone, the company's forklift finds the pockets of the first pallet facing the
    // cab and the tail, out of the forks' reach from beside the bed, and says so.
    {"Church", {}, "Church"},
    // The pitch and the stand built whole, and the clubhouse dug; its slab: the concrete mixer, parked in the base
    // head first between the packed tower crane and the mobile crane, which stands turned across towards it, finds no
    // way out of its bay. (Before machines left their bays by a planned way it got one,
    // poured the slab, and at the clubhouse's kit, taken home first, found no free parking bay in the base.)
    {"SportsGround", {}, "SportsGround"},
    // Dug; the haul of its dirt: the heavy excavator has loaded the truck as it dug, and once the truck has been to the
    // dump, it finds no heap left to load from, and the haul stays unpaid at a sixth. (Before, it got on to the roof's
    // first trip, whose pallets of roof tiles the closed bed lays with their pockets to the cab and the tail, out of
    // the forks' reach from beside the bed.)
    {"Lot1", "FamilyHouse", "FamilyHouse"},
    // Broken, rolled and poured; the steel brought in more than one trip, the first trip's bundles set down beside the
    // bed in the zone by the company's forklift. The kit: its four walls set, the last of its five pieces, the roof,
    // lying on the ground by the hall: the crane, on its outriggers where it set the last wall, reaches none of the
    // kit's elements from where it stands. (Before the crane left its places only along the part of its way in that
    // is still open, the roof was set and the job paid, and the crane then found no way into its bay in the base.)
    {"Lot1", "Workshop", "Workshop"},
    // Dug, its pillars and slab poured, and its steel brought in four trips, each trip's bundles but the last's set
    // down in the zone's row beside the cab; the kit, laid in rows round its slab, which lies two metres down in its
    // pit: the mobile crane finds no place on the site from which it reaches its loads and a way there. The pieces lie
    // so close round the pit that the places beside it leave the outriggers no room, and of the few that reach a
    // column and its ghost all but four lie down in the pit, on the slab, and those four have no way there; a side wall
    // lies across the fence by the road, and the roof on the back bays.
    {"Lot1", "Warehouse", "Warehouse"},
};

INSTANTIATE_TEST_SUITE_P(DISABLED_Stopping, EveryJobPlayTest, testing::ValuesIn(kStopping), Name);

} // namespace
} // namespace bw::driver
