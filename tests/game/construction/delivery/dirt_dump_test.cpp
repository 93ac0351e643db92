/*
 * Tips loads into a dirt dump and checks the coins paid, the events raised and the progress of a
 * haul task. The constructor gives the session a new profile, makes dirt the dump's product and
 * subscribes to both delivery events, so an accepted load shows in coins(), in delivered and, if
 * it has a site, in fromSites. The haul test tips into the same dump but reports the dug amounts
 * through an event.
 */
#include "engine/scene/resources.h"
#include "game/construction/building/building.h"
#include "game/construction/catalogue/product.h"
#include "game/construction/stores/dirt_factory.h"
#include "game/construction/tasks/dirt_delivery_mono_task.h"
#include "game/session/events/named_events.h"
#include "game/session/game_controller.h"
#include "game/session/records/profile.h"
#include "support/engine_test.h"

namespace bw {
namespace {

/// The gravel pit's dump, in a session whose company is paid for what it tips there.
class DirtDumpTest : public EngineTest {
protected:
    DirtDumpTest() : dirt(Resources::Add<Product>("Products/Dirt")), rubble(Resources::Add<Product>("Products/Rubble")) {
        Object::Create("Registry").Add<QlEventSystem>().eventsList = Named::AllEvents();
        session = Object::Create("Session").Add<GameController>();
        session->currentProfile = std::make_shared<Profile>();
        dump.product = {dirt};
        Named::DirtDelivered().Add(session.get(), [this](float load) { delivered += load; });
        Named::DirtDeliveredFrom().Add(session.get(), [this](int site, float load) { fromSites.push_back({site, load}); });
    }

    int coins() const { return session->currentProfile->profileData.coins; }

    Product& dirt;
    Product& rubble;
    Ref<GameController> session;
    // Created by a member initializer, so it exists before the constructor's body sets its
    // product.
    DirtFactory& dump = Object::Create("Dump").Add<DirtFactory>();
    float delivered = 0;
    std::vector<std::pair<int, float>> fromSites;
};

TEST_F(DirtDumpTest, PaysWholeCoinsAndCarriesTheFractionsToTheNextLoad) {
    dump.exchangeRate = 2.5f;
    struct Load {
        float amount;
        int coinsAfter;
        float leftAfter;
    };
    // At 2.5 coins a unit, 3 units are worth 7.5: 7 coins are paid and 0.5 is kept. The next 0.2
    // is worth 0.5, which makes a whole coin with the kept half, and 0.4 is worth one coin by
    // itself.
    const Load loads[] = {{3, 7, 0.5f}, {0.2f, 8, 0}, {0.4f, 9, 0}};
    for (const Load& load : loads) {
        EXPECT_FLOAT_EQ(dump.ReceiveLoad(load.amount, dirt, 4), load.amount) << "the whole load is taken";
        EXPECT_EQ(coins(), load.coinsAfter) << load.amount;
        // The leftovers are fractions of a coin, not of dirt.
        EXPECT_NEAR(dump.leftovers, load.leftAfter, 1e-5f) << load.amount;
    }
    EXPECT_FLOAT_EQ(delivered, 3.6f);
    EXPECT_EQ(fromSites.size(), 3u) << "each load is booked to its site";
}

TEST_F(DirtDumpTest, RefusesWhatItDoesNotTakeAndPaysForDirtOfNoSite) {
    // The return value is the amount taken, so 0 means a refusal, and a refusal raises neither
    // event.
    EXPECT_EQ(dump.ReceiveLoad(5, rubble, 2), 0) << "the truck keeps it";
    EXPECT_EQ(coins(), 0);
    EXPECT_EQ(delivered, 0);
    EXPECT_TRUE(fromSites.empty());

    // Site -1 is still paid and added to the total; just the event that names a site is left out.
    // The rate is the default here, one coin a unit.
    EXPECT_EQ(dump.ReceiveLoad(5, dirt, -1), 5);
    EXPECT_EQ(coins(), 5);
    EXPECT_EQ(delivered, 5);
    EXPECT_TRUE(fromSites.empty()) << "no site to book it to";
}

TEST_F(DirtDumpTest, TheHaulCountsWhatItsOwnSiteDugAndTippedAndNothingElse) {
    constexpr int kSite = 7, kOther = 8;
    Object& house = Object::Create("House");
    // Inactive until it is complete, so that constructionID is set before the building and its
    // task become active.
    house.SetActive(false);
    house.Add<Building>().constructionID = kSite;
    auto& haul = house.Child("Haul").Add<DirtDeliveryMonoTask>();
    house.SetActive(true);
    Tick();
    struct Step {
        const char* what;
        bool dug; ///< Otherwise tipped at the dump.
        int site;
        float amount, progress;
    };
    // Progress is the amount tipped over the amount dug, for site 7 alone: 2 / 8 = 0.25, then 6 /
    // 8 = 0.75, then 10 / 8 = 1.25, which is not capped at 1. The steps add up, so their order
    // matters.
    const Step steps[] = {
        {"tipped before anything was dug", false, kSite, 2, 0},
        {"the first dig gives the whole share at once", true, kSite, 8, 0.25f},
        {"another site's dig", true, kOther, 50, 0.25f},
        {"another site's dirt", false, kOther, 50, 0.25f},
        {"more tipped", false, kSite, 4, 0.75f},
        {"more than was dug", false, kSite, 4, 1.25f},
    };
    for (const Step& step : steps) {
        if (step.dug) Named::DugAmountChange.Run(step.site, step.amount);
        else dump.ReceiveLoad(step.amount, dirt, step.site);
        EXPECT_FLOAT_EQ(haul.GetProgress(), step.progress) << step.what;
    }
}

} // namespace
} // namespace bw
