/*
 * Drives timed contract sites through their whole life: an offer is drawn, claimed, built or timed
 * out, paid and replaced by another, and also saved and restored part-way. The shared fixture
 * supplies the sites and the simulated clock; the class here adds two counters fed by the quest
 * events. The tests act through Claim, Report, Complete and PassMinutes, then compare coins, flags
 * and session lists. There is a gap between a claim and the building standing, so checks on the
 * building come after a wait. Coins run on from one loop case to the next, so the looped tests
 * compare payments with a balance read beforehand.
 */
#include "landmark_fixture.h"

#include "game/construction/tasks/mono_task.h"
#include "game/machines/loose/dragable_product.h"
#include "game/session/events/named_events.h"

namespace bw {
namespace {

// The two phase prices that MakeContract sets; the sum has to change together with the fixture.
constexpr int kStepsPay = 100 + 250;

class ContractSiteTest : public LandmarkTest {
protected:
    ContractSiteTest() {
        Named::QuestFinished().Add([this](QuestArea&) { ++finishedEvents; });
        Named::QuestTimeout().Add([this](QuestArea&) { ++timeoutEvents; });
    }

    /// A loose piece of the contract's materials, or of nobody's.
    Ref<DragableProduct> Piece(Ref<PlotObject> owner) {
        // The two kinds of piece differ in plotObj alone: the site's own entry marks the
        // contract's material, null marks nobody's.
        DragableProduct& piece = Object::Create("Piece").Add<DragableProduct>();
        piece.plotObj = owner;
        session.productsList.push_back(piece);
        return piece;
    }

    int finishedEvents = 0;
    int timeoutEvents = 0;
};

TEST_F(ContractSiteTest, AnOfferIsTakenEndsByWorkOrByTimePaysOnceAndIsFollowedByAnother) {
    struct Case {
        const char* name;
        bool timesOut;
        int stepsPaid; ///< Before the end.
    };
    // Both endings pay the reward on top of the steps done: with a multiplier of 1 the finished
    // case earns 350 + 350, the timed-out one 100 + 350.
    for (const Case& c : {Case{"finished", false, kStepsPay}, Case{"timed out", true, 100}}) {
        SCOPED_TRACE(c.name);
        QuestArea& site = MakeContractSite({MakeContract()});
        ASSERT_TRUE(site.currentProject);
        EXPECT_GE(site.rewardMultiplier, site.minMultiplier);
        EXPECT_LE(site.rewardMultiplier, site.maxMultiplier);
        // The simulated clock stands still enough here for a tenth of a minute of slack on either
        // side of the 10 to 20 minutes an offer may last.
        const double offerMinutes = site.expirationDate.SecondsSince(now) / 60;
        EXPECT_GE(offerMinutes, 9.9);
        EXPECT_LE(offerMinutes, 20.1);
        // Read while the offer stands, because the project is cleared at the end and the reward
        // could not be worked out from the site any more.
        const int reward = site.GetRewardValue();
        EXPECT_EQ(reward, int(site.rewardMultiplier * kStepsPay));
        const int start = coins();
        const Ref<DragableProduct> own = Piece(site.plotObj), foreign = Piece(nullptr);
        Object& cover = site.object().Child("SoilCover");
        // Registered before the claim, since the claim is what has to hide it.
        site.ObjectsToDisable.push_back(cover);

        site.Claim();
        Wait(2);
        ASSERT_TRUE(site.owned && site.building);
        EXPECT_FALSE(cover.activeSelf()) << "the soil over the opening gives way to the pit";
        // Set by hand after the claim, so the check further down shows what the end of the
        // contract does to it.
        site.contener = site.object().Child("Rubble container");
        // A higher multiplier shortens the time: at 1.2 it is 20 * 60 * 0.8 = 960 seconds. The
        // three seconds of tolerance leave room for the wait after the claim.
        EXPECT_NEAR(site.GetTimeLeft(), 20 * 60 * (2 - site.rewardMultiplier), 3);
        EXPECT_TRUE(Contains(session.currentQuests, Ref<QuestArea>(site)));
        // A separate reference, because the site drops its own; it turns false once the building
        // is destroyed, which the later use tests first.
        const Ref<Building> building = site.building;

        if (c.timesOut) {
            Report(*building, 1);
            // One minute past the deadline, so that the site's next look at the clock finds the
            // contract expired.
            PassMinutes(site.GetTimeLeft() / 60 + 1);
        } else {
            Complete(*building);
        }

        EXPECT_EQ(coins() - start, c.stepsPaid + reward);
        EXPECT_EQ(timeoutEvents, c.timesOut ? 1 : 0);
        EXPECT_EQ(finishedEvents, c.timesOut ? 0 : 1);
        EXPECT_FALSE(site.owned);
        EXPECT_FALSE(site.currentProject);
        EXPECT_FALSE(Contains(session.currentQuests, Ref<QuestArea>(site)));
        EXPECT_FALSE(Contains(session.currentConsructions, Ref<OnMapArea>(site)));
        EXPECT_FALSE(own) << "the contract's own materials are gone";
        EXPECT_FALSE(site.contener->activeSelf());
        EXPECT_TRUE(foreign);

        // A timed-out building pays no further step, and nothing is paid twice.
        if (building && building->CurrentWork()) building->CurrentWork()->JobProgress(1);
        // Time enough for a second payment to show up, if the end were handled twice.
        Wait(6);
        EXPECT_EQ(coins() - start, c.stepsPaid + reward);
        EXPECT_TRUE(WaitUntil([&] { return !site.building; })) << "the building is removed";
        EXPECT_TRUE(cover.activeSelf()) << "and the soil closes the opening again";

        PassMinutes(21);
        EXPECT_TRUE(site.currentProject) << "a new offer follows";
        EXPECT_EQ(coins() - start, c.stepsPaid + reward);

        // The counters belong to the fixture and outlive the loop case, so they start again from
        // zero; the tick lets the destroyed site go before the next one is made.
        finishedEvents = timeoutEvents = 0;
        site.object().Destroy();
        Tick();
    }
}

TEST_F(ContractSiteTest, TheMultiplierSetsTheTimeAllowedAndTheRewardFromTheTruncatedPhasePrices) {
    QuestProject& contract = MakeContract();
    // The fraction tells truncating each price from truncating the sum of the product: 1.2 * 350.9
    // would give 421, whereas 1.2 * (100 + 250) gives 420.
    contract.phases[1]->price = 250.9f;
    QuestArea& site = MakeContractSite({contract});
    struct Case {
        float multiplier;
        float minutes;
        int reward;
    };
    // Time is 20 * (2 - multiplier) minutes, so 0.75 gives 25. The reward is cut to a whole number
    // as well: 0.75 * 350 = 262.5 becomes 262.
    for (const Case& c : {Case{1.2f, 16, 420}, Case{0.75f, 25, 262}, Case{1, 20, 350}}) {
        site.rewardMultiplier = c.multiplier;
        EXPECT_NEAR(site.GetTimeAllowed(), c.minutes * 60, 0.01) << c.multiplier;
        EXPECT_EQ(site.GetRewardValue(), c.reward) << c.multiplier;
    }
}

TEST_F(ContractSiteTest, ASiteOffersOnlyProjectsOfItsOwnSize) {
    // The site itself is SMALL by default, so its list holds nothing that fits and no offer is
    // drawn.
    QuestArea& other = MakeContractSite({MakeContract(BuildingProject::ProjectSize::LARGE)});
    EXPECT_FALSE(other.currentProject);
    EXPECT_FALSE(other.CanClaim());
    other.Claim();
    Wait(2);
    EXPECT_FALSE(other.owned || other.building);

    QuestProject& small = MakeContract();
    // The unfitting project stands first in the list, so taking the first entry blindly would fail
    // here.
    QuestArea& site = MakeContractSite({MakeContract(BuildingProject::ProjectSize::LARGE), small});
    EXPECT_EQ(site.currentProject, Ref<QuestProject>(small));
}

TEST_F(ContractSiteTest, AnOfferWithNoBuildingToCarryItOutIsNeitherTakenNorPaid) {
    QuestProject& unbuilt = MakeContract();
    // The offer is still drawn with this name; it is the claim that has to refuse it.
    unbuilt.templateName = "NoSuchBuilding";
    QuestArea& site = MakeContractSite({unbuilt});
    ASSERT_EQ(site.currentProject, Ref<QuestProject>(unbuilt));
    EXPECT_FALSE(site.CanClaim());
    site.Claim();
    Wait(2);
    EXPECT_FALSE(site.owned);
    // Called directly, past the refused claim, to show that ending a contract nobody took pays
    // nothing.
    site.FinishQuest();
    EXPECT_EQ(coins(), 0);

    SpecialBuilding& landmark = MakeLandmark();
    landmark.project->templateName = "NoSuchBuilding";
    EXPECT_FALSE(landmark.CanBuild());
    landmark.Claim();
    Wait(2);
    EXPECT_FALSE(landmark.owned);
    EXPECT_TRUE(landmark.beforeConstruction->activeSelf());
}

TEST_F(ContractSiteTest, AContractComesBackAtItsStepWithItsTimeLeftAfterAnyTimeAway) {
    // -1: saved after the claim, before the building stood.
    for (const int stepsDone : {-1, 0, 1}) {
        SCOPED_TRACE(stepsDone);
        QuestArea& site = MakeContractSite({MakeContract()});
        site.Claim();
        Wait(2);
        ASSERT_TRUE(site.building);
        for (int step = 0; step < stepsDone; ++step) Report(*site.building, 1);
        // Everything compared later is read now, because the restore destroys this site.
        const int reward = site.GetRewardValue();
        const float multiplier = site.rewardMultiplier;
        const float left = site.GetTimeLeft();
        PlotData record = site.SaveData();
        if (stepsDone < 0) {
            // Built by hand, as the standing building would otherwise be in the record. The
            // deadline is stored as the ticks still left, not as a date, which is why a day away
            // costs no time.
            record = PlotData(site.plotObj);
            record.owned = true;
            record.qProject = site.currentProject;
            record.deadline = site.deadline.ticks - now.ticks;
        }
        const int paidBefore = coins();

        constexpr double kADay = 24 * 60;
        QuestArea& restored = RestoreContractSite(site, record, kADay);

        ASSERT_TRUE(restored.owned && restored.building);
        EXPECT_NEAR(restored.GetTimeLeft(), left, 5);
        EXPECT_EQ(Current(*restored.building), stepsDone == 1 ? "Walls#0" : "Bricks#0");
        EXPECT_FALSE(restored.loadedData) << "later steps get their supplies again";
        EXPECT_EQ(coins(), paidBefore);
        // The record keeps no multiplier: the reward is drawn again with the offer's own.
        restored.rewardMultiplier = multiplier;
        Complete(*restored.building);
        // The step paid before the save is not paid again: with one step done 250 plus the reward
        // remain. The max keeps -1 from adding 100 to the sum.
        EXPECT_EQ(coins() - paidBefore, kStepsPay - std::max(stepsDone, 0) * 100 + reward);
        restored.object().Destroy();
        Tick();
    }
}

TEST_F(ContractSiteTest, AnUnclaimedOfferIsDrawnAnewOnLoadAndComesBackUnowned) {
    QuestArea& site = MakeContractSite({MakeContract()});
    const PlotData record = site.SaveData();
    EXPECT_FALSE(record.owned);
    EXPECT_EQ(record.qProject, site.currentProject);
    QuestArea& restored = RestoreContractSite(site, record);
    EXPECT_FALSE(restored.owned || restored.building);
    // The list holds a single project, so a new draw has to give the saved one again.
    EXPECT_EQ(restored.currentProject, record.qProject);
    // Puts the site back to having no offer, so that the project found afterwards comes from the
    // GameLoaded event.
    restored.expirationDate = DateTime{};
    restored.currentProject = nullptr;
    Named::GameLoaded.Run();
    EXPECT_TRUE(restored.currentProject);
}

} // namespace
} // namespace bw
