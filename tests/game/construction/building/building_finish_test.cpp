/*
 * Finishes small building jobs and checks what the finish does beyond the building itself: where
 * loose pieces go, and what is paid, booked and counted. Each test makes a project whose only step
 * is a roof worth 100, starts it on a lot and reports one piece, which completes the job. The
 * results are then read from the current profile, the lot's statistics and the achievement
 * counter.
 */
#include "building_fixture.h"

#include "game/construction/catalogue/product.h"
#include "game/construction/season_events.h"
#include "game/services/social/achievements_manager.h"
#include "game/session/records/building_stats.h"
#include "game/layers.h"
#include "game/machines/loose/dragable_product.h"
#include "game/session/records/placed_object_data.h"
#include "game/session/records/profile.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/resources.h"

namespace bw {
namespace {

using Location = ProductData::ProductLocation;

class BuildingFinishTest : public BuildingTest {
protected:
    BuildingFinishTest() : bricks(Resources::Add<Product>("Products/Bricks")) {
        bricks.storeSellUnit = 1;
        // The pallets are put on this same layer, so that the session's mask covers them.
        session.vehiclesMask = layers::kProduct;
    }

    /// A pallet lying at `offset` from the lot, of no site unless one is given.
    Ref<DragableProduct> Pallet(Plot& lot, Vec3 offset, Ref<PlotObject> site = nullptr) {
        Object& pallet = Object::Create("Pallet").At(lot.transform().position() + offset).OnLayer(layers::kProduct);
        // Kept inactive while it is put together, so the piece has its product and site before it
        // wakes.
        pallet.SetActive(false);
        // Without gravity the pallet stays at its offset, with no ground needed beneath it.
        pallet.Add<Rigidbody>(500).useGravity = false;
        pallet.Add<BoxCollider>();
        auto& piece = pallet.Add<DragableProduct>();
        piece.product = bricks;
        piece.plotObj = site;
        pallet.SetActive(true);
        return piece;
    }

    int InWarehouse() const {
        int amount = 0;
        for (const auto& record : session.currentProfile->products)
            if (record->product == &bricks && record->location == Location::WAREHOUSE) amount += record->amount;
        return amount;
    }

    Product& bricks;
};

TEST_F(BuildingFinishTest, TheFinishSendsNearbyPiecesOfNoSiteToTheWarehouseOnceAndLeavesTheRest) {
    BuildingProject& project = MakeProject({{"Roof"}}, {{100, {"Roof"}}});
    Plot& lot = StartOn(project);
    // The lot's own trigger sees the pieces too as it is cleared.
    lot.object().Add<BoxCollider>(Vec3{40, 20, 40}).SetTrigger(true);
    const Ref<DragableProduct> spare = Pallet(lot, {5, 0, 0});
    const Ref<DragableProduct> owned = Pallet(lot, {-5, 0, 0}, lot.plotObj);
    const Ref<DragableProduct> far = Pallet(lot, {60, 0, 0});
    // Lets the pallets and the trigger go through one tick before the job is finished.
    Tick();

    Report(*lot.building, 1);

    EXPECT_TRUE(lot.finished);
    EXPECT_FALSE(spare);
    // One piece is kept because it belongs to a site, the other because it is too far away.
    EXPECT_TRUE(owned && far);
    EXPECT_EQ(InWarehouse(), 1);
}

TEST_F(BuildingFinishTest, AJobFinishedInASeasonPaysItsBonusUnderItsLabelAndTheEarningsCountTowardsTheirAchievement) {
    session.currentProfile->GenerateProfileID(); // As a saved company has, under which its earnings are counted.
    auto& earnings = Resources::Add<SingleAchievement>("Achievements/Earnings");
    earnings.achievementID = "earn_money";
    earnings.requiredValue = 200;
    auto& achievements = Object::Create("AchievementsManager").Add<AchievementsManager>();
    achievements.achievementsList = Resources::Add<AchievementsList>(std::string(AchievementsList::kPath));
    achievements.achievementsList->achievements.push_back(earnings);

    struct Case {
        const char* when;
        int month;
        std::string label;
        int pay; ///< The step's 100, the finish's tenth of it, and a fifth of it in winter.
    };
    // The first case pays 100 + 10 + 20 = 130. Without a label no bonus is paid at all, and in
    // July the label alone earns nothing, so both give 110.
    const Case cases[] = {{"winter", 1, "Winter Bonus", 130}, {"winter without a label", 1, "", 110},
                          {"summer", 7, "Winter Bonus", 110}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.when);
        // Sets the date before the seasons wake, since the level is activated further down.
        Clock::Simulate(DateTime::From({2027, c.month, 10, 12}));
        Object& level = Object::Create("Seasons");
        level.SetActive(false);
        auto& seasons = level.Add<SeasonEvents>();
        SeasonEvents::SeasonSetting winter;
        winter.seasonID = "WINTER";
        winter.callable = winter.cycle = true;
        // A season of length 90 that starts in month 12 runs past the end of the year, so 10
        // January lies inside it.
        winter.startMonth = 12;
        winter.length = 90;
        winter.constructionBonusMsg = c.label;
        winter.constructionBonusPercent = 0.2f;
        seasons.seasons = {winter};
        seasons.terrain = level.Child("Terrain").Add<MeshRenderer>(nullptr, Material::Make());
        level.SetActive(true);
        Tick();

        const int before = coins();
        Plot& lot = StartOn(MakeProject({{"Roof"}}, {{100, {"Roof"}}}));
        // Adding 0 reads the total without changing it. The counter runs on from case to case, so
        // each case checks only its own difference.
        const int earnedBefore = AchievementsManager::AddToCounter("revenue", 0);
        Report(*lot.building, 1);
        ASSERT_TRUE(lot.finished);
        EXPECT_EQ(coins() - before, c.pay);
        const std::shared_ptr<BuildingStats> stats = lot.stats();
        ASSERT_TRUE(stats);
        EXPECT_EQ(stats->tasksIncome.Contains("Winter Bonus"), c.pay == 130) << "the bonus has its own row";
        const int earned = AchievementsManager::AddToCounter("revenue", 0);
        EXPECT_EQ(earned - earnedBefore, c.pay) << "the company's earnings";
        // Counted from zero, the cases bring the total to 130, 240 and 350, so the required 200 is
        // first passed in the second case.
        EXPECT_EQ(earnings.isDone(), earned >= earnings.requiredValue);
        // Gone after the tick, so the next case runs with its own season settings alone.
        level.Destroy();
        Tick();
    }
}

} // namespace
} // namespace bw
