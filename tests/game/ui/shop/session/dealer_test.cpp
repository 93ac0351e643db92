/*
 * Runs the dealer's list against a live session: it builds the rows, buys through the button or
 * through BuyVehicle, and then checks the coins, the profile and the world. Coins and owned
 * vehicles live in the current profile, so a test prepares that before it builds the list. A Tick
 * follows the build and the purchases before their results are read.
 */
#include "engine/widgets/controls/button.h"
#include "engine/widgets/graphics/text.h"
#include "game/construction/catalogue/vehicle_object.h"
#include "game/construction/economy/ql_payment_system.h"
#include "game/session/records/profile.h"
#include "game/ui/dealer/ui_dealer.h"
#include "game/vehicles/vehicle.h"
#include "shop_fixture.h"

namespace bw {
namespace {

class DealerTest : public ShopTest {
protected:
    DealerTest() {
        list.dealerVehicles = {AddModel("Roller", 8000), AddModel("Mixer", 9000), AddModel("Excavator", 18000)};
        dealer.vehiclesList = list;
        dealer.vehiclesListContainer = &dealer.object().Child("Rows");
        dealer.vehicleItem = Template("Row", [](Object& root) {
            UIDealerItem& row = root.Add<UIDealerItem>();
            row.price = TextIn(root, "Price");
            row.buyButton = ButtonIn(root, "Buy");
            row.possess = &root.Child("Owned");
        });
    }

    /// The row of the model, after the dealer has built its rows.
    UIDealerItem& RowOf(std::string_view model) {
        // Throws when nothing matches, so a missing row ends the test here and no caller has to
        // check for null.
        for (const Ref<UIDealerItem> row : dealer.GetAllInChildren<UIDealerItem>())
            if (row->vehicleObject->name == model) return *row;
        throw std::runtime_error("no such row");
    }

    VehiclesList list;
    UIDealer& dealer = Object::Create("Dealer").Add<UIDealer>();
};

TEST_F(DealerTest, SellsAVehicleForEnoughCoinsAndRefusesItForTooFew) {
    struct Case {
        int coins;
        bool bought;
        int left;
    };
    // The excavator costs 18000. Exactly that much is enough and leaves 0, 25000 leaves 7000, and
    // 17999 is one coin short, so it is refused and stays untouched.
    const Case cases[] = {{18000, true, 0}, {25000, true, 7000}, {17999, false, 17999}, {0, false, 0}};
    for (const Case& c : cases) {
        // A vehicle bought in one case would count as owned in the next, so each case gets a new
        // profile. It has to be in place before coins(), which writes into the current one.
        session.currentProfile = std::make_shared<Profile>();
        coins() = c.coins;
        int refusals = 0;
        const auto refused = QLPaymentSystem::OnCoinFailed.Add([&] { ++refusals; });
        dealer.Build();
        Tick();
        // This reference is read again after the purchase, so the test relies on the row object
        // outliving the rebuild.
        UIDealerItem& row = RowOf("Excavator");
        ASSERT_TRUE(row.buyButton->object().activeSelf()) << "a price shows while the company lacks the vehicle";
        EXPECT_EQ(row.price->text(), "18 000");
        row.buyButton->Click();
        Tick();

        const std::string context = std::to_string(c.coins) + " coins";
        EXPECT_EQ(coins(), c.left) << context;
        EXPECT_EQ(session.HasVehicle(row.vehicleObject), c.bought) << context;
        EXPECT_EQ(refusals, c.bought ? 0 : 1) << context << ": the coin account tells the player";
        EXPECT_EQ(row.possess->activeSelf(), c.bought) << context << ": the row rebuilds at once";
        EXPECT_EQ(row.buyButton->object().activeSelf(), !c.bought) << context;
        EXPECT_FALSE(session.HasVehicle(RowOf("Mixer").vehicleObject)) << context << ": only the chosen one";
        // The handler holds a reference to this round's counter, so it must not stay registered
        // into the next round.
        QLPaymentSystem::OnCoinFailed.Remove(refused);
    }
}

TEST_F(DealerTest, SellsAnOwnedVehicleNoMoreAndStandsABoughtOneInTheTown) {
    coins() = 100000;
    dealer.Build();
    Tick();
    UIDealerItem& row = RowOf("Roller");
    // Called twice with no frame in between, and past the button, so the refusal cannot come from
    // the button being hidden. Nor can it come from a lack of coins: 92000 are left after the
    // first purchase.
    row.BuyVehicle();
    row.BuyVehicle();
    Tick();
    EXPECT_EQ(coins(), 100000 - 8000) << "a second purchase of the same model is refused";
    ASSERT_EQ(session.currentProfile->vehicles.size(), 1u);
    // The list may hold empty references, so each one is tested before its model is compared.
    const auto driven = std::ranges::find_if(session.vehiclesList, [&](const Ref<Vehicle>& vehicle) {
        return vehicle && vehicle->vehicleObject == row.vehicleObject;
    });
    EXPECT_NE(driven, session.vehiclesList.end()) << "the vehicle exists in the world";
}

} // namespace
} // namespace bw
