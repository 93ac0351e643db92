/*
 * Drives the store panel through its widgets: a test sets prices and coins, lets the panel build a
 * row, types an amount or clicks a button, then reads back coins, stacks and labels. The same
 * DisplayStoreData call makes rows to buy when given `store` and rows to sell when given `own`.
 * The panel takes its figures from the shared product, store and profile, so tests change those
 * first and fetch the row afterwards.
 */
#include "engine/widgets/controls/button.h"
#include "engine/widgets/controls/input_field.h"
#include "engine/widgets/controls/toggle.h"
#include "engine/widgets/graphics/text.h"
#include "game/construction/catalogue/catalogue_reading.h"
#include "game/construction/catalogue/product.h"
#include "game/construction/economy/ql_payment_system.h"
#include "game/session/records/building_stats.h"
#include "game/hud/notifications/ql_notifications2.h"
#include "game/machines/loose/dragable_product.h"
#include "game/session/records/profile.h"
#include "game/ui/store/ui_delivery_place.h"
#include "game/ui/store/ui_product_item.h"
#include "game/ui/store/ui_store.h"
#include "game/ui/widgets/row_parts.h"
#include "store_fixture.h"

namespace bw {
namespace {

using Location = ProductData::ProductLocation;

// Labels are compared as text, so expected sums go through CatalogueReading::PriceText. Buy and
// sell buttons both carry a UIBuyButton, which is why this serves either.
std::string PriceOn(const Button& button) { return button.Get<UIBuyButton>()->price->text(); }

class StorePanelTest : public StoreTest {
protected:
    UIProductItem& BuyRow() {
        panel.DisplayStoreData(store);
        Tick();
        return *panel.productsListContainer->GetInChildren<UIProductItem>();
    }

    // The profile must already hold a stack when this is called, because the row found is
    // dereferenced unchecked.
    UIUserProductItem& StackRow() {
        panel.DisplayStoreData(own);
        Tick();
        return *panel.productsListContainer->GetInChildren<UIUserProductItem>();
    }

    // The text is set silently, so ValueChanged is called by hand to make the row react to it.
    static void Type(UIProductItem& row, std::string_view text) {
        row.amountInput->SetTextSilently(text);
        row.ValueChanged();
    }
};

TEST_F(StorePanelTest, TheOfferStaysWithinTheBalanceInWholeSellUnitsAndNeverBelowOne) {
    struct Case {
        const char* what;
        int sellUnit, unitPrice, deliveryEach, fee;
        bool delivered;
        int balance;
        const char* typed;
        int offered, price;
    };
    // The unit price is for one sell unit: 27 typed in units of 10 gives 20, which is 2 * 30 = 60.
    // With delivery, 7 * (30 + 5) + 100 = 345 fits into 350, while 8 would cost 380. The offer
    // never drops below one unit, even where its price exceeds the balance.
    const Case cases[] = {
        {"a part sell unit buys nothing", 10, 30, 0, 0, false, 1000, "27", 20, 60},
        {"a delivery's fee and rate come first", 1, 30, 5, 100, true, 350, "10", 7, 345},
        {"less than one unit's price", 1, 120, 15, 150, false, 50, "3", 1, 120},
        {"a typed amount that would wrap the price", 1, 120, 15, 150, false, 1000, "2000000000", 8, 960},
        {"more digits than a number holds", 1, 120, 15, 150, false, 1000, "99999999999999", 8, 960},
        {"free goods behind an unaffordable fee", 1, 0, 0, 150, true, 100, "5", 1, 150},
    };
    for (const Case& c : cases) {
        bricks.storeSellUnit = c.sellUnit;
        bricks.coinPrice = c.unitPrice;
        bricks.deliveryPrice = c.deliveryEach;
        store.deliveryPrice = c.fee;
        coins() = c.balance;
        UIProductItem& row = BuyRow();
        // Delivery is chosen before the amount is typed, so the cap already counts the fee.
        row.toggleDelivery->SetOn(c.delivered);
        Type(row, c.typed);
        EXPECT_EQ(row.amount, c.offered) << c.what;
        EXPECT_EQ(PriceOn(*row.buyButton), CatalogueReading::PriceText(c.price)) << c.what;
        EXPECT_EQ(row.amountInput->text(), std::to_string(c.offered)) << c.what;
    }
}

// A pallet costs 120. Buying 3 and then 2 takes 1000 coins to 640 and then 400, and selling all 5
// for half brings 300 back.
TEST_F(StorePanelTest, APurchaseFillsTheLastYardStackARefusalChangesNothingAndASalePaysHalf) {
    coins() = 1000;
    UIProductItem& row = BuyRow();
    Type(row, "3");
    row.buyButton->Click();
    EXPECT_EQ(coins(), 1000 - 3 * 120);
    EXPECT_EQ(PriceOn(*row.buyButton), CatalogueReading::PriceText(120)) << "it offers one pallet again, not nothing";
    Type(row, "2");
    row.buyButton->Click();
    EXPECT_EQ(coins(), 1000 - 5 * 120);
    ASSERT_EQ(session.currentProfile->products.size(), 1u) << "a second purchase adds to the same stack";
    EXPECT_EQ(Held(Location::STORE), 5);
    EXPECT_EQ(session.currentProfile->products[0]->storeName, "Products Store");

    const int before = coins();
    Type(row, "9"); // capped to what 400 coins buy: 3
    EXPECT_EQ(row.amount, 3);
    coins() = 100; // the balance falls before the press
    row.buyButton->Click();
    EXPECT_EQ(coins(), 100) << "refused";
    EXPECT_EQ(Held(Location::STORE), 5);
    // The balance returns to 400, so that the sale below can be measured from it.
    coins() = before;

    UIUserProductItem& stack = StackRow();
    EXPECT_EQ(PriceOn(*stack.sellButton), CatalogueReading::PriceText(5 * 120 / 2));
    stack.sellButton->Click();
    EXPECT_EQ(coins(), before + 5 * 120 / 2);
    EXPECT_EQ(Held(Location::STORE), 0);
}

TEST_F(StorePanelTest, APieceOnTheYardIsSoldOnceAndOneCarriedOffIsNot) {
    for (const bool carriedOff : {true, false}) {
        auto [piece, record] = PalletOnYard();
        coins() = 0;
        // The row is built while the piece still lies on the yard. The borders flag falls
        // afterwards, so the sale has to look at it when the button is pressed.
        UIUserProductItem& stack = StackRow();
        ASSERT_TRUE(stack.productData);
        if (carriedOff) piece->isInStoreBorders = false; // as the yard's borders see it leave
        stack.sellButton->Click();
        Wait(0.5f);
        const std::string context = carriedOff ? "carried off" : "on the yard";
        EXPECT_EQ(coins(), carriedOff ? 0 : 120 / 2) << context;
        EXPECT_EQ(bool(piece), carriedOff) << context << ": a sold piece leaves the world";
        EXPECT_EQ(Notified(NotificationTypes::CANT_SELL_PRODUCT), carriedOff) << context;
        if (piece) piece->object().DestroyNow();
        // The carried-off round runs first and leaves a notice and a record behind. Both must go,
        // or the second round would find that notice and a second stack.
        session.currentProfile->products.clear();
        QLNotifications2::Instance().ClearNotifications();
        Tick();
    }
}

TEST_F(StorePanelTest, BulkIsFetchedFromItsYardAndNeverDelivered) {
    for (const bool bulk : {false, true}) {
        bricks.uncountable = bulk;
        UIProductItem& row = BuyRow();
        EXPECT_EQ(row.deliveryOptions->activeSelf(), !bulk) << "bulk " << bulk;
        EXPECT_EQ(row.deliveryPlace->activeSelf(), bulk) << "bulk " << bulk;
        // The whole list is replaced, so each round shows one stack, of 3.
        session.currentProfile->products = {Stack(3, Location::WAREHOUSE)};
        EXPECT_EQ(StackRow().deliveryButton->object().activeSelf(), !bulk) << "bulk " << bulk;
    }
}

} // namespace
} // namespace bw
