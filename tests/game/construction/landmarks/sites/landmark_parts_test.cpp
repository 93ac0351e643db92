/*
 * Tests a landmark made of several buildings that share one site, one finish bonus and, if there
 * is one, one pit. Claimed makes and claims the site, Part looks up a building by its index, and
 * Work finishes one step of it. The tests play lists of part numbers in which each part appears
 * twice, once for each of its steps. When the last step is done the site empties its list of
 * buildings, so parts must not be looked up after that. Coins are compared as absolute sums, hence
 * the reset to zero between loop rounds.
 */
#include "landmark_fixture.h"

#include "game/construction/tasks/mono_task.h"
#include "game/ground/pit/building_ground_proxy.h"

#include "engine/render/mesh_renderer.h"

namespace bw {
namespace {

constexpr int kParts = 3;
constexpr int kPartSteps = 100 + 200;
/// Every part's steps, and one finish bonus for all of them.
constexpr int kWholePay = kParts * kPartSteps + kParts * kPartSteps / 10;

class LandmarkPartsTest : public LandmarkTest {
protected:
    BigSpecialBuildingManager& Claimed() {
        BigSpecialBuildingManager& site = MakeLandmarkOfParts(kParts);
        // The parts are placed some time after the claim, so the wait has to come before any
        // lookup.
        site.Claim();
        Wait(2);
        return site;
    }

    // Gives null for a slot whose part is not placed yet. An index past the end throws, which
    // includes any index once the finished landmark has emptied its list.
    static Ref<Building> Part(BigSpecialBuildingManager& site, int index) {
        return site.buildings.at(std::size_t(index)) ? site.buildings[std::size_t(index)]->build : nullptr;
    }

    /// The part does one step.
    void Work(BigSpecialBuildingManager& site, int index) { Report(*Part(site, index), 1); }
};

/// Each part's two steps in turn, in the given order of parts.
std::vector<int> StepsInOrder(std::vector<int> parts) {
    std::vector<int> steps;
    // For example, {2, 0, 1} becomes {2, 2, 0, 0, 1, 1}.
    for (const int part : parts) steps.insert(steps.end(), {part, part});
    return steps;
}

TEST_F(LandmarkPartsTest, ThePartsCanBeBuiltInAnyOrderAndTheLandmarkPaysItsBonusOnce) {
    // Two orders finish one part before the next, two switch between parts. Each part has to
    // appear exactly twice, or the landmark would not end with the last entry.
    const std::vector<std::vector<int>> orders = {
        StepsInOrder({0, 1, 2}), StepsInOrder({2, 0, 1}), {1, 0, 2, 1, 0, 2}, {2, 2, 1, 0, 0, 1}};
    for (const std::vector<int>& order : orders) {
        SCOPED_TRACE(testing::PrintToString(order));
        BigSpecialBuildingManager& site = Claimed();
        ASSERT_EQ(site.buildings.size(), std::size_t(kParts));
        for (int index = 0; index < kParts; ++index) ASSERT_TRUE(Part(site, index));

        // Stops one step short, because the last step ends the landmark and leaves no part to look
        // up.
        for (std::size_t step = 0; step + 1 < order.size(); ++step) {
            Work(site, order[step]);
            const Ref<Building> worked = Part(site, order[step]);
            ASSERT_TRUE(worked) << "a part that ran out of steps stays standing";
            if (worked->finished) {
                EXPECT_FALSE(worked->currentTask);
                EXPECT_NE(site.building, worked) << "an ended part leads no longer";
            } else {
                EXPECT_EQ(site.building, worked) << "the part worked on leads";
            }
            EXPECT_FALSE(site.finished);
            // Steps weigh the same whatever they pay: after the first of six the share is 1/6.
            EXPECT_NEAR(site.percentage, float(step + 1) / float(order.size()), 1e-4);
        }
        // That leaves 900 - 200 = 700 coins. Two parts have already ended by now, so the sum also
        // shows that a single part brings no bonus.
        EXPECT_EQ(coins(), kPartSteps * kParts - 200) << "every order ends with a second step";
        Work(site, order.back());

        EXPECT_TRUE(site.finished);
        EXPECT_TRUE(site.buildings.empty());
        EXPECT_TRUE(site.afterConstruction->activeSelf());
        // The steps pay 900 and the tenth on top 90, 990 in all.
        EXPECT_EQ(coins(), kWholePay);
        Wait(3);
        EXPECT_EQ(coins(), kWholePay);

        site.object().Destroy();
        Tick();
        session.currentProfile->profileData.coins = 0;
    }
}

TEST_F(LandmarkPartsTest, ALandmarkOfPartsComesBackAsSavedAtEveryStep) {
    const std::vector<int> order = {1, 0, 1, 2, 0, 2};
    // The end is included, so the rounds run from a landmark just claimed to one with all six
    // steps done.
    for (std::size_t done = 0; done <= order.size(); ++done) {
        SCOPED_TRACE(done);
        BigSpecialBuildingManager& site = Claimed();
        // Saved as the game saves, into the profile, after every step.
        for (std::size_t step = 0; step < done; ++step) {
            Work(site, order[step]);
            session.UpdateSpecialBuildingsData();
        }
        // Needed for the round without steps, which has not saved yet. In the other rounds it
        // saves the same state a second time, and the number of records must not grow.
        session.UpdateSpecialBuildingsData();
        std::vector<PlotData> records;
        // The profile may still hold the records that the round before loaded; those belong to
        // another plot entry.
        for (const PlotData& record : session.currentProfile->plots)
            if (record.plotObject == site.plotObj) records.push_back(record);
        ASSERT_EQ(records.size(), std::size_t(kParts)) << "one record a part, saved again in its place";
        if (done == order.size()) {
            for (const PlotData& record : records)
                EXPECT_TRUE(record.finishedBuilding) << "no part's record of its running is left to bring it back";
        }
        std::vector<std::string> steps;
        std::vector<bool> ended;
        // Noted before the restore destroys the site. After three steps, for example, part 1 has
        // ended, part 0 is at its second step and part 2 at its first. A finished landmark has no
        // parts to ask, so the loop is skipped.
        for (int index = 0; !site.finished && index < kParts; ++index) {
            steps.push_back(Current(*Part(site, index)));
            ended.push_back(Part(site, index)->finished);
        }

        BigSpecialBuildingManager& restored = RestoreLandmarkOfParts(site, records);

        EXPECT_TRUE(restored.owned);
        if (done == order.size()) {
            EXPECT_TRUE(restored.finished);
            EXPECT_TRUE(restored.afterConstruction->activeSelf());
            EXPECT_TRUE(restored.buildings.empty());
        } else {
            for (int index = 0; index < kParts; ++index) {
                ASSERT_TRUE(Part(restored, index));
                EXPECT_EQ(Part(restored, index)->finished, ended[std::size_t(index)]) << index;
                // An ended part has no current task, so there is no step to compare.
                if (!ended[std::size_t(index)]) {
                    EXPECT_EQ(Current(*Part(restored, index)), steps[std::size_t(index)]) << index;
                }
            }
            // Playing the remaining steps shows that the restored parts can still be worked on,
            // and brings the total to 990 if the restore itself paid nothing.
            for (std::size_t step = done; step < order.size(); ++step) Work(restored, order[step]);
            EXPECT_TRUE(restored.finished);
        }
        EXPECT_EQ(coins(), kWholePay);
        restored.object().Destroy();
        Tick();
        session.currentProfile->profileData.coins = 0;
    }
}

TEST_F(LandmarkPartsTest, ThePartsArePlacedOnlyOnceTheSharedPitHasStarted) {
    BigSpecialBuildingManager& site = MakeLandmarkOfParts(2);
    // A pit large enough that linking its vertices takes some frames.
    constexpr int kSide = 61, kMiddle = kSide / 2;
    auto mesh = std::make_shared<Mesh>();
    // Vertices lie row by row, so column i of row j has the index j * kSide + i. They run from -30
    // to 30 on both axes, 3721 in all.
    for (int j = 0; j < kSide; ++j)
        for (int i = 0; i < kSide; ++i) mesh->vertices.push_back({float(i - kMiddle), float(j - kMiddle), 0});
    for (int j = 0; j + 1 < kSide; ++j)
        for (int i = 0; i + 1 < kSide; ++i) {
            // The corner from which the cell's two triangles start; they share the diagonal from c
            // to c + kSide + 1.
            const int c = j * kSide + i;
            mesh->triangles.insert(mesh->triangles.end(), {c, c + kSide + 1, c + kSide, c, c + 1, c + kSide + 1});
        }
    // The grid is made in local x and y; the turn lays it flat.
    Object& pitObject = site.object().Child("Pit").Turned({-90, 0, 0});
    pitObject.SetActive(false); // Authored hidden: it starts when the landmark is taken.
    pitObject.Add<MeshRenderer>(mesh);
    BuildingGroundProxy& pit = pitObject.Add<BuildingGroundProxy>();
    pit.usePartingSystem = true;
    site.ground = pit;

    site.Claim();
    Tick();
    // Makes sure the loop below is entered; with a pit ready at once it would check nothing.
    ASSERT_FALSE(pit.isReady);
    while (!pit.isReady) {
        // The list may still be empty or hold null slots in these frames; both count as not
        // placed.
        for (const auto& part : site.buildings) EXPECT_FALSE(part) << "a part placed before its pit has started";
        Tick();
    }
    Wait(1);
    ASSERT_TRUE(Part(site, 0) && Part(site, 1));
    // The part digs in the landmark's pit and not in a ground of its own.
    EXPECT_EQ(Part(site, 0)->ground, Ref<BuildingGround>(pit));
}

} // namespace
} // namespace bw
