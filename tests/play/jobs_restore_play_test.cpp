#include "driver/world.h"
#include "engine/scene/find.h"
#include "game/construction/building/building.h"
#include "game/construction/catalogue/building_project.h"
#include "game/construction/catalogue/folders.h"
#include "game/construction/sites/big_special_building_manager.h"
#include "game/construction/sites/plot.h"
#include "game/construction/sites/quest_area.h"
#include "game/construction/tasks/mono_task.h"
#include "game/machines/loose/dragable_product.h"
#include "game/session/game_controller.h"
#include "game/session/records/profile.h"
#include "play/play_test.h"
#include "play/whole_project.h"

#include <fmt/format.h>

namespace bw::driver {
namespace {

/// A job of the town: a landmark on its place, a contract on a site of its size, or a lot's project on a lot of
/// some soil.
struct Job {
    std::string_view site;
    std::string_view project; ///< A contract or a lot's project; none for a landmark.
};

std::string JobName(const Job& job) {
    if (job.project.empty()) return std::string(job.site);
    if (job.site.starts_with("Lot")) return fmt::format("{}On{}", job.project, job.site);
    return std::string(job.project);
}
std::string Name(const testing::TestParamInfo<Job>& info) { return JobName(info.param); }
[[maybe_unused]] void PrintTo(const Job& job, std::ostream* out) { *out << JobName(job); }

/// What must come back after a restart: every building's step and how far it is, the site's share, and the coins.
struct Snapshot {
    std::string steps;
    float percentage = 0;
    int coins = 0;
    float timeLeft = 0; ///< Seconds, of a contract.
    bool ended = false;
    bool cleaningUp = false; ///< A clean-up ends by itself once the site is clear, also during a restore.
};

Snapshot Look(OnMapArea& site) {
    Snapshot shot;
    shot.coins = Company().profileData.coins;
    RefList<Building> buildings = site.GetAllInChildren<Building>(Inactive::Include);
    for (const Ref<Building> building : buildings) {
        const Ref<MonoTask> step = building->currentTask;
        shot.steps += fmt::format("{}: {} after {} {:.2f}; ", building->project ? building->project->name : "?",
                                  building->finished ? "ended"
                                  : step             ? step->taskAsset->taskName
                                                     : "none",
                                  building->finishedBuildTasks.size(), building->currentTaskDonePercentage());
        shot.cleaningUp |= step && step->taskAsset->taskName == "Cleanup";
    }
    if (const auto* landmark = dynamic_cast<const SpecialBuilding*>(&site)) {
        shot.percentage = landmark->percentage;
        shot.ended = landmark->finished;
    } else if (const auto* contract = dynamic_cast<const QuestArea*>(&site)) {
        shot.timeLeft = contract->GetTimeLeft();
        shot.ended = !contract->owned;
    } else {
        shot.ended = JobEnded(site);
    }
    return shot;
}

/// A company of the highest level, with the whole fleet, that takes one job and skips it through step by step, with
/// a save and restart before each step.
class JobsRestorePlayTest : public PlayTest, public testing::WithParamInterface<Job> {
protected:
    static Ref<OnMapArea> Site() { return SiteNamed(GetParam().site); }

    void Take() {
        Do("company Acme\nwait 2\ngrant exp 100000\ngrant fleet\nwait 1");
        const Ref<OnMapArea> site = Site();
        ASSERT_TRUE(site);
        if (site.As<Plot>())
            Do(fmt::format("begin {} {}", GetParam().site, GetParam().project));
        else
            ClaimSite(*site, GetParam().project);
    }
};

TEST_P(JobsRestorePlayTest, TheJobComesBackAtEveryStepAsSavedAndEndsPaidOnce) {
    Take();
    Ref<OnMapArea> site = Site();
    int restarts = 0;
    for (int step = 0; step < 16; ++step) {
        SCOPED_TRACE(step);
        const Snapshot saved = Look(*site);
        if (saved.ended) break;
        const std::size_t supplies = SuppliesOf(*site).size();
        SaveAndRestart();
        ++restarts;
        Do("wait 4");
        site = Site();
        ASSERT_TRUE(site && site->owned);
        const Snapshot back = Look(*site);
        if (!(saved.cleaningUp && back.ended)) {
            EXPECT_EQ(back.steps, saved.steps);
            EXPECT_NEAR(back.percentage, saved.percentage, 1e-3);
            EXPECT_EQ(back.coins, saved.coins);
            EXPECT_NEAR(back.timeLeft, saved.timeLeft, 30) << "a contract keeps its time";
            EXPECT_EQ(SuppliesOf(*site).size(), supplies) << "its supplies come back once, neither lost nor twice";
        }
        if (back.ended) break;
        Session().SelectConstruction(site);
        Do("skip\nwait 2");
        EXPECT_NE(Look(*site).steps, back.steps) << "the skip moved the job on";
    }
    EXPECT_GE(restarts, 2) << "at least the first step and one after it";
    // The clean-up ends by itself once nobody stands on the site.
    Do("wait 3");
    const Snapshot ended = Look(*site);
    ASSERT_TRUE(ended.ended) << ended.steps;
    EXPECT_TRUE(SuppliesOf(*site).empty()) << "a job leaves no supplies behind";
    Do("wait 6");
    EXPECT_EQ(Company().profileData.coins, ended.coins) << "it is paid once";

    SaveAndRestart();
    Do("wait 2");
    site = Site();
    ASSERT_TRUE(site);
    EXPECT_TRUE(Look(*site).ended) << "and stays ended";
    for (const Ref<Building> building : site->GetAllInChildren<Building>(Inactive::Include))
        EXPECT_TRUE(building->finished) << building->object().name << " was built again";
    EXPECT_EQ(Company().profileData.coins, ended.coins);
}

constexpr Job kJobs[] = {
    {"BusStation", {}},
    {"Church", {}},
    {"Pipeline1", {}},
    {"Pipeline2", {}},
    {"SportsGround", {}},
    {"Contract1", "ContractWalls"},
    {"Contract2", "ContractSlab"},
    {"Contract1", "ContractRoof"},
    {"Contract3", "ContractCellar"},
    // Every lot project on each soil: the first three lots are standard, marshy and rocky ground.
    {"Lot1", "TimberCabin"},    {"Lot2", "TimberCabin"},    {"Lot3", "TimberCabin"},
    {"Lot1", "Garage"},         {"Lot2", "Garage"},         {"Lot3", "Garage"},
    {"Lot1", "FamilyHouse"},    {"Lot2", "FamilyHouse"},    {"Lot3", "FamilyHouse"},
    {"Lot1", "Workshop"},       {"Lot2", "Workshop"},       {"Lot3", "Workshop"},
    {"Lot1", "Warehouse"},      {"Lot2", "Warehouse"},      {"Lot3", "Warehouse"},
    {"Lot1", "ApartmentBlock"}, {"Lot2", "ApartmentBlock"}, {"Lot3", "ApartmentBlock"},
};

INSTANTIATE_TEST_SUITE_P(EveryJob, JobsRestorePlayTest, testing::ValuesIn(kJobs), Name);

} // namespace
} // namespace bw::driver
