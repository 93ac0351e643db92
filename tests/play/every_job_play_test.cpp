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
    {"Lot1", "Workshop", "Workshop"},
    {"SportsGround", {}, "SportsGround"},
};

INSTANTIATE_TEST_SUITE_P(Played, EveryJobPlayTest, testing::ValuesIn(kPlayed), Name);

// The rest do not play through yet. Each stops at the step and for the reason beside it; a job moves up into the
// enabled set above once it is paid. `--gtest_also_run_disabled_tests` plays them as they stand.
constexpr EveryJob kStopping[] = {
    // Dug and poured; the bricks' delivery, of eight pallets, paid: six are forked onto the flatbed at the products
    // store and driven to the site, where the company's forklift takes all six off the opened bed from both of its
    // sides and sets them down beside it, and the last three, one of them bought, come on a second trip; the forklift,
    // sent home off the lot, parks in its bay at the base; the brick walls set by the mobile crane, which sets down on
    // its way behind the church the one pallet that no stand reaches together with its slot; the roof's delivery: its
    // first trip of two bundles of roof beams and four pallets of roof tiles, driven into the zone in front of the
    // church, where the forklift, come from its bay at the base, takes all six off the opened bed from both of its
    // sides, but sets the rearmost tile, given way back along the truck, beyond the zone's end by the gate, where it is
    // not counted; the second trip, of the other two beams and three tiles, one of them bought, stands askew in the
    // zone, 4 m deep for a load about as long, where only three of its five count, and the forklift, sent to take the
    // first tile off, has no room to come in square between the bed and the first trip's tiles beside it, goes round
    // them along the church's side wall and gets no nearer: "the forklift could not bring its forks to their place".
    {"Church", {}, "Church"},
    // Dug and hauled, its slab poured and its brick walls set; the roof's first trip is taken off the opened bed whole
    // by the company's forklift, and on the second, of two bundles of beams along one side and four pallets of tiles
    // across the other, it takes two pallets and stops at the third: "the forks did not take the RoofTiles". The
    // closing bed laid that pallet half a metre in from the side, against the bundles: the pallet ahead of it along
    // the bed, which it only touches end to end, counted as lying beside it, between it and the side. The forks, the
    // mast against the bed's edge, stop 0.54 m short of its middle, just beyond where they take it up. Laid against
    // the side, the house plays on to its third trip, where the truck stops with its side against tiles set down
    // beside it before and the forklift meets them 1.3 m short of the last bundle; but the roof contract's loads then
    // lie otherwise, and its mobile crane, setting out for them, ends in the gate with no way to a place that reaches
    // them.
    {"Lot1", "FamilyHouse", "FamilyHouse"},
    // Dug, its pillars and slab poured; the steel's delivery, of eight bundles in four trips: in some runs, on a trip
    // after the first, the bundles set down askew on those of the trip before, the company's forklift "could not bring
    // its forks to their place"; in the last runs it was paid, and the flatbed, moved as the kit began to the lot's
    // parking spot, which the laid kit leaves free, drove home to its bay. The kit: the mobile crane sets the three
    // front columns from in front of the slab, comes round through the lane between the slab and the walls laid along
    // the left fence to the back, and sets the other three columns and the three girders; and then finds no place for
    // the walls, which now stand outside the frame: a wall, 7 m tall, is carried with its foot over everything within
    // 2.5 m of its way and of its place, the girders' ends beside it among them, which asks the boom's head to stand
    // some 20 m over the site, and the boom's head stands 19.5 m up at the crane's least working reach, 6.5 m.
    {"Lot1", "Warehouse", "Warehouse"},
};

INSTANTIATE_TEST_SUITE_P(DISABLED_Stopping, EveryJobPlayTest, testing::ValuesIn(kStopping), Name);

} // namespace
} // namespace bw::driver
