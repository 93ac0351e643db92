/*
 * Follows a landmark with a single building from the claim to its finished model, and checks that
 * a restore at each stage leads to the same end. The fixture makes and restores the site; Report
 * and Complete do its three steps. The finish bonus is a tenth of what all steps pay, 60 on top of
 * 600, so a step paid twice or left out of the count shows in the coins.
 */
#include "landmark_fixture.h"

#include "game/construction/tasks/mono_task.h"

namespace bw {
namespace {

class LandmarkSiteTest : public LandmarkTest {};

constexpr int kLandmarkSteps = 100 + 200 + 300;
constexpr int kLandmarkPay = kLandmarkSteps + kLandmarkSteps / 10; ///< The steps and the finish bonus.

TEST_F(LandmarkSiteTest, ALandmarkIsClaimedBuiltAndEndsInItsFinishedLookBelowTheSite) {
    SpecialBuilding& site = MakeLandmark();
    EXPECT_TRUE(site.beforeConstruction->activeSelf());
    site.Claim();
    Wait(2);
    ASSERT_TRUE(site.building);
    EXPECT_FALSE(site.beforeConstruction->activeSelf());
    EXPECT_FALSE(site.removeAfterConstruction[0]->activeSelf());

    site.building->CurrentWork()->JobProgress(0.5f);
    Tick();
    // Half of the first of three steps gives 0.5 / 3, about 0.167. The tick comes first, to let
    // the site take over the progress.
    EXPECT_NEAR(site.percentage, 0.5f / 3, 1e-4);
    site.Claim();
    Wait(1);
    // Counted among the site's children, because a second building might not show in the site's
    // own reference.
    EXPECT_EQ(site.GetAllInChildren<Building>().size(), 1u) << "a second claim places no second building";

    Complete(*site.building);
    EXPECT_TRUE(site.finished);
    EXPECT_FALSE(site.building);
    // The first step was already half done, yet it is paid once and in full: 660 coins in all.
    EXPECT_EQ(coins(), kLandmarkPay);
    ASSERT_TRUE(site.finishedBuildingModel);
    EXPECT_NEAR(site.finishedBuildingModel->transform().position().y, site.transform().position().y - 0.35f, 1e-4);
    EXPECT_FALSE(Contains(session.currentConsructions, Ref<OnMapArea>(site)));
}

TEST_F(LandmarkSiteTest, ALandmarkComesBackAsSavedAtEveryStepAndIsPaidOnce) {
    // -1: saved after the claim, before the building stood; 3: finished.
    for (const int stepsDone : {-1, 0, 1, 2, 3}) {
        SCOPED_TRACE(stepsDone);
        SpecialBuilding& site = MakeLandmark();
        site.Claim();
        Wait(2);
        ASSERT_TRUE(site.building);
        // Does not run for -1 or 0, so both save with no step done.
        for (int step = 0; step < stepsDone; ++step) Report(*site.building, 1);
        PlotData record = site.SaveData();
        if (stepsDone < 0) {
            // A bare record that is owned but knows nothing of a building, so the restore has to
            // place one from the start.
            record = PlotData(site.plotObj);
            record.owned = true;
        }
        SpecialBuilding& restored = RestoreLandmark(site, record);

        EXPECT_TRUE(restored.owned);
        EXPECT_FALSE(restored.beforeConstruction->activeSelf());
        EXPECT_FALSE(restored.removeAfterConstruction[0]->activeSelf());
        // A finished landmark comes back with its model alone, without a building to work on.
        if (stepsDone == 3) {
            EXPECT_TRUE(restored.finished);
            EXPECT_FALSE(restored.building);
            EXPECT_TRUE(restored.finishedBuildingModel);
        } else {
            ASSERT_TRUE(restored.building);
            const char* const steps[] = {"Dig#0", "Dig#0", "Walls#0", "Roof#0"};
            // The index is shifted by one because the cases start at -1: one step done gives
            // steps[2], \"Walls#0\". The finished case does not get here, so four entries suffice.
            EXPECT_EQ(Current(*restored.building), steps[stepsDone + 1]);
            Complete(*restored.building);
            EXPECT_TRUE(restored.finished);
        }
        // The restore replays the steps done without pay; the bonus still counts what they paid.
        EXPECT_EQ(coins(), kLandmarkPay);
        restored.object().Destroy();
        Tick();
        // The next round compares the absolute sum again.
        session.currentProfile->profileData.coins = 0;
    }
}

} // namespace
} // namespace bw
