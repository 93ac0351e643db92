/*
 * Drives one contract from claim to timeout by jumping the simulated clock instead of waiting.
 * Each jump only moves the time; the "wait" after it lets the game run and react, so the checks
 * must follow the wait. Coins, supplies and the offered project are then compared with what was
 * noted while the contract ran.
 */
#include "driver/world.h"
#include "engine/core/clock.h"
#include "engine/scene/find.h"
#include "game/construction/building/building.h"
#include "game/construction/catalogue/building_project.h"
#include "game/construction/sites/quest_area.h"
#include "game/machines/loose/dragable_product.h"
#include "game/session/records/profile.h"
#include "play/play_test.h"

namespace bw::driver {
namespace {

/// A new company that takes the first district's contract and lets its time run out.
class ContractTimeoutPlayTest : public PlayTest {
protected:
    static Ref<QuestArea> FirstContract() { return SiteNamed<QuestArea>("Contract1"); }

    // Matches pieces by the plot they belong to, not by where they lie, so supplies still at the
    // yard count too.
    static int SuppliesOf(const QuestArea& site) {
        int count = 0;
        for (const Ref<DragableProduct> piece : FindAll<DragableProduct>()) count += piece->plotObj == site.plotObj;
        return count;
    }

    /// The wall clock jumps on, as when the game is left running.
    static void PassSeconds(double seconds) { Clock::Simulate(Clock::Local().PlusSeconds(seconds)); }
};

TEST_F(ContractTimeoutPlayTest, AContractWhoseTimeRunsOutIsPaidItsRewardOnceLeavesNoSuppliesAndANewOfferFollows) {
    Do("company Acme\nwait 2");
    const Ref<QuestArea> site = FirstContract();
    ASSERT_TRUE(site && site->CanClaim()) << "the first district's contract is on offer";
    site->Claim();
    Do("wait 4");
    ASSERT_TRUE(site->owned && site->building);
    ASSERT_GT(SuppliesOf(*site), 0) << "the contract's supplies wait at the yard";
    // Noted before the jump, since the site has no current project once the time is out.
    const int reward = site->GetRewardValue();
    const int coins = Company().profileData.coins;

    PassSeconds(site->GetTimeLeft() + 2);
    Do("wait 3");
    EXPECT_FALSE(site->owned) << "the contract has timed out";
    EXPECT_EQ(Company().profileData.coins, coins + reward) << "and pays its full reward";
    EXPECT_EQ(SuppliesOf(*site), 0) << "its supplies are gone";
    EXPECT_FALSE(site->currentProject) << "no offer until the pause is over";
    // Same totals again after more play: a second payment would show here as coins + 2 * reward.
    Do("wait 6");
    EXPECT_EQ(Company().profileData.coins, coins + reward) << "once, and its building pays no further step";
    EXPECT_EQ(SuppliesOf(*site), 0) << "nor sends more supplies";

    // Minutes to seconds, plus two to land past the limit: 5 minutes would give 302.
    PassSeconds(site->maxExpirationMinutes * 60 + 2);
    Do("wait 3");
    EXPECT_TRUE(site->currentProject) << "a new offer follows";
}

} // namespace
} // namespace bw::driver
