/*
 * Splits a stack of bricks between the warehouse and building sites through the delivery panel,
 * and picks a crane's destination through the crane panel. The delivery tests open the panel on a
 * record from the fixture, move units with arrows or typed text, click the confirm button and
 * compare coins, records, pieces and notifications with what they were. Rounds within one test
 * share the same profile, houses and notifications, so they measure differences and clean up after
 * themselves. The crane tests wire their own small panel and work its toggles.
 */
#include "engine/widgets/controls/button.h"
#include "engine/widgets/controls/input_field.h"
#include "engine/widgets/controls/toggle.h"
#include "engine/widgets/graphics/text.h"
#include "game/construction/building/building.h"
#include "game/construction/catalogue/product.h"
#include "game/construction/sites/plot.h"
#include "game/hud/notifications/ql_notifications2.h"
#include "game/machines/loose/dragable_product.h"
#include "game/session/records/building_stats.h"
#include "game/session/records/profile.h"
#include "game/ui/store/ui_delivery_crane.h"
#include "game/ui/store/ui_delivery_place.h"
#include "game/ui/store/ui_store.h"
#include "store_fixture.h"

namespace bw {
namespace {

using Location = ProductData::ProductLocation;

/// A stack of 12 pallets, and two houses that need 5 and 10 of them.
class DeliveryPanelTest : public StoreTest {
protected:
    // The houses are made in the order in which the members are declared, so the first has site
    // row 0 and the second row 1. The coins cover the price of 330 many times over.
    DeliveryPanelTest() : first(HouseNeeding(5)), second(HouseNeeding(10)) { coins() = 10000; }

    // Ends with a frame, since the tests go on to use the rows straight away.
    void Open(std::shared_ptr<ProductData> stack) {
        panel.ShowDeliverPanel(std::move(stack));
        Tick();
    }

    UIDeliveryPlaceWarehouse& warehouse() { return *delivery.uiDeliveryPlaceWarehouse; }
    UIDeliveryPlaceItem& site(int index) { return *warehouse().deliveryPlaces.at(index); }

    // ArrowUp follows each step at once, with no frame in between, so one press moves one unit at
    // most.
    static void Press(UIDeliveryPlaceRow& row, bool plus, int times) {
        for (int i = 0; i < times; ++i) {
            plus ? row.Increment() : row.Decrement();
            row.ArrowUp();
        }
    }
    // The fixture's rows connect nothing to the input field, so ValueChanged is called by hand,
    // once for each typed text.
    static void Type(UIDeliveryPlaceRow& row, std::string_view text) {
        row.amountInput->SetTextSilently(text);
        row.ValueChanged();
    }

    /// The shares of the warehouse and the two sites, as their fields show them.
    std::vector<std::string> Shown() {
        return {warehouse().amountInput->text(), site(0).amountInput->text(), site(1).amountInput->text()};
    }

    // The sum over whatever the site has booked; a lot without a building or without stats counts
    // as 0.
    int MoneySpentOn(const Plot& lot) const {
        int total = 0;
        if (lot.building && lot.building->stats)
            for (const auto& [what, coins] : lot.building->stats->moneySpent) total += coins;
        return total;
    }

    // Destroyed pieces can leave empty references in the session's list, so only those that still
    // point to a piece are counted.
    int PiecesLaidOut() const {
        return int(std::ranges::count_if(session.productsList, [](Ref<DragableProduct> piece) { return bool(piece); }));
    }

    Plot& first;
    Plot& second;
    // 150 + 180 = 330. It is charged for the whole stack, however few of its pallets go to a site.
    const int price = 150 + 12 * 15; ///< The store's fee and each pallet's delivery.
};

TEST_F(DeliveryPanelTest, TheArrowsAndTypedSharesMoveUnitsBetweenRowsAndNeverMakeAny) {
    Open(Stack(12, Location::STORE));
    ASSERT_EQ(warehouse().deliveryPlaces.size(), 2u);
    // Twelve presses, but the site needs 5: five units move, the other seven presses do nothing,
    // and the warehouse keeps 7.
    Press(site(0), true, 12);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"7", "5", "0"})) << "a site takes no more than it needs";
    // The warehouse's plus takes units back from a site: 7 + 3 = 10 here, and 5 - 3 = 2 there.
    Press(warehouse(), true, 3);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"10", "2", "0"}));
    Press(warehouse(), false, 4);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"10", "2", "0"})) << "the warehouse's minus does nothing";

    struct Typed {
        int row; ///< 0 for the warehouse.
        const char* text;
        std::vector<std::string> shown;
    };
    // The rows build on each other, starting from 10, 2 and 0. Typing 50 for the second site takes
    // the 10 it needs and empties the warehouse; typing 3 there later returns 7. Typing 9 for the
    // first site then stops at its need of 5, which takes 3 of those 7 and leaves 4. A negative
    // share counts as 0, so -1 gives the 5 back and the warehouse has 9.
    const Typed typed[] = {
        {2, "50", {"0", "2", "10"}}, // up to its need, from what the warehouse has
        {1, "5", {"0", "2", "10"}},  // the warehouse has nothing left
        {2, "3", {"7", "2", "3"}},   // a smaller share gives back
        {1, "9", {"4", "5", "3"}},   // no more than the site needs
        {0, "99", {"4", "5", "3"}},  // the warehouse is always the rest
        {0, "-4", {"4", "5", "3"}},
        {1, "-1", {"9", "0", "3"}},
        {2, "abc", {"9", "0", "3"}}, // unreadable: unchanged
    };
    for (const Typed& t : typed) {
        // The cast gives both branches the common row type, which the conditional needs.
        Type(t.row == 0 ? static_cast<UIDeliveryPlaceRow&>(warehouse()) : site(t.row - 1), t.text);
        EXPECT_EQ(Shown(), t.shown) << "typed " << t.text << " in row " << t.row;
        // Checks the amounts behind the fields as well: however they are split, they add up to the
        // stack.
        EXPECT_EQ(warehouse().availableAmount + site(0).amount + site(1).amount, 12);
    }
}

TEST_F(DeliveryPanelTest, AConfirmationChargesOnceForTheStackAndGivesItBackWhenNoSiteReceivesAnything) {
    struct Case {
        const char* what;
        int toFirst, toSecond;
    };
    // Small shares, so that both sites still need bricks in the next round.
    const Case cases[] = {{"all to the warehouse", 0, 0}, {"to one site", 2, 0}, {"to both", 1, 4}};
    // Over the three rounds the first site receives 0, 2 and 1 pallets of its 5, the second 0, 0
    // and 4 of its 10, so neither need is met before the end.
    for (const Case& c : cases) {
        const int before = coins();
        const int spentFirst = MoneySpentOn(first), spentSecond = MoneySpentOn(second);
        const int laidOut = PiecesLaidOut(), stored = Held(Location::WAREHOUSE);
        const auto stack = Stack(12, Location::STORE);
        Open(stack);
        EXPECT_EQ(delivery.GetPrice(), price);
        Press(site(0), true, c.toFirst);
        Press(site(1), true, c.toSecond);
        delivery.confirmButton->Click();
        Tick(3);

        // In the last round 1 + 4 = 5 pallets are sent: 330 coins are paid, 7 pallets go to the
        // warehouse, 5 pieces are laid out, and each of the two sites books 12 * 15 = 180.
        const int sent = c.toFirst + c.toSecond;
        EXPECT_EQ(coins(), before - (sent > 0 ? price : 0)) << c.what;
        // The bought stack is used up even when nothing is sent, as its pallets then move to the
        // warehouse's record.
        EXPECT_EQ(stack->amount, 0) << c.what;
        EXPECT_EQ(Held(Location::WAREHOUSE), stored + 12 - sent) << c.what;
        EXPECT_EQ(PiecesLaidOut(), laidOut + sent) << c.what;
        // Each receiving site books the delivery of the whole stack, without the store's fee.
        EXPECT_EQ(MoneySpentOn(first), spentFirst + (c.toFirst > 0 ? 12 * 15 : 0)) << c.what;
        EXPECT_EQ(MoneySpentOn(second), spentSecond + (c.toSecond > 0 ? 12 * 15 : 0)) << c.what;
        EXPECT_FALSE(delivery.object().activeSelf()) << c.what;
        // Removes the emptied record and the booked costs, so the next round begins with a single
        // store stack and sites that have spent nothing.
        std::erase(session.currentProfile->products, stack);
        for (Plot* lot : {&first, &second})
            if (lot->building && lot->building->stats) lot->building->stats->moneySpent.clear();
    }
    // Later confirmations add to that record instead of making another: it holds 12, then 22, then
    // 29.
    ASSERT_EQ(std::ranges::count_if(session.currentProfile->products,
                                    [](const auto& record) { return record->location == Location::WAREHOUSE; }),
              1)
        << "one warehouse record, made by the first confirmation";
}

TEST_F(DeliveryPanelTest, WhatCannotBePaidOrHasChangedSinceTheBuildIsNeitherChargedNorSent) {
    const auto stack = Stack(12, Location::STORE);
    Open(stack);
    Press(site(0), true, 5);
    // One coin short, at 329, which is the nearest amount that must still be refused.
    coins() = price - 1;
    delivery.confirmButton->Click();
    EXPECT_EQ(coins(), price - 1) << "refused";
    EXPECT_EQ(stack->amount, 12);
    EXPECT_TRUE(delivery.object().activeSelf()) << "the panel stays open";

    coins() = 10000;
    // Changed behind the open panel, whose rows still divide 12. The confirmation must notice the
    // difference and send nothing, although the coins would now suffice.
    stack->amount = 9; // the yard has laid three pallets out meanwhile
    delivery.confirmButton->Click();
    EXPECT_EQ(coins(), 10000);
    EXPECT_EQ(stack->amount, 9);
    Tick();
    EXPECT_EQ(warehouse().productAmount, 9) << "the panel shows the stack as it is now";
    // All 9 are back with the warehouse, so the 5 given to the site before are no longer set
    // aside.
    EXPECT_EQ(warehouse().availableAmount, 9);
}

TEST_F(DeliveryPanelTest, APieceOnTheYardGoesOnceAndOneCarriedOffIsRefunded) {
    struct Case {
        const char* what;
        bool toSite, carriedOff;
        int charged, toWarehouse;
    };
    // A single piece to a site costs the store's fee and one pallet, 150 + 15 = 165. To the
    // warehouse it is free, and a piece that has gone costs nothing and is stored nowhere.
    const Case cases[] = {
        {"to the warehouse", false, false, 0, 1},
        {"to a site", true, false, 150 + 15, 0},
        {"to the warehouse, gone", false, true, 0, 0},
        {"to a site, gone", true, true, 0, 0},
    };
    for (const Case& c : cases) {
        auto [piece, record] = PalletOnYard();
        const int before = coins(), stored = Held(Location::WAREHOUSE);
        Open(record);
        if (c.toSite) Press(site(0), true, 1);
        // Done after the panel has opened, so the loss has to be found at confirmation.
        if (c.carriedOff) piece->isInStoreBorders = false;
        delivery.confirmButton->Click();
        Wait(0.5f);
        EXPECT_EQ(coins(), before - c.charged) << c.what;
        EXPECT_EQ(Held(Location::WAREHOUSE), stored + c.toWarehouse) << c.what;
        // Expected in exactly the two rounds where the piece is gone, even when it was bound for
        // the warehouse.
        EXPECT_EQ(StoreTest::Notified(NotificationTypes::CANT_DELIVER_PRODUCT_TO_CONSTR_SITE), c.carriedOff) << c.what;
        if (!c.carriedOff && !c.toSite) {
            EXPECT_FALSE(piece) << c.what << ": it leaves the yard";
        }
        // The reference is empty once the piece has been destroyed, so only a piece that remains
        // is removed here.
        if (piece) piece->object().DestroyNow();
        std::erase(session.currentProfile->products, record);
        // Notified searches the whole list, so a notice left from this round would be taken for
        // one from the next.
        QLNotifications2::Instance().ClearNotifications();
        Tick();
    }
}

// Builds the crane panel by hand, with one toggle in each row, beside two started houses.
class CraneDeliveryTest : public StoreTest {
protected:
    CraneDeliveryTest() {
        Object& holder = Object::Create("CranePanel");
        panelOfCrane = holder.Add<UIDeliveryCrane>();
        panelOfCrane->toggleGroup = holder.Add<ToggleGroup>();
        panelOfCrane->deliveryPlacesList = holder.Child("Rows");
        panelOfCrane->deliveryCost = holder.Child("Cost").Add<Text>();
        // The site rows and the base's row have the same parts, so one builder serves both
        // templates.
        const auto row = [](Object& root) {
            auto& item = root.Add<UIDeliveryCraneItem>();
            item.toggleButton = root.Child("Toggle").Add<Toggle>();
        };
        panelOfCrane->deliveryPlaceItem = Template("Site", row);
        panelOfCrane->deliveryPlaceWarehouse = Template("Base", row);
        // The pallet counts play no part in these tests; the houses are there as sites. Each is
        // given a place for a crane to stand.
        for (const int need : {1, 2}) {
            Plot& lot = HouseNeeding(need);
            lot.staticVehiclePosition = lot.object().Child("CranePlace").transform();
        }
        Tick();
    }

    // Reads the rows that are in the list at that moment. The base comes first, then the sites.
    RefList<UIDeliveryCraneItem> Rows() const {
        return panelOfCrane->deliveryPlacesList->GetAllInChildren<UIDeliveryCraneItem>();
    }

    Ref<UIDeliveryCrane> panelOfCrane;
};

TEST_F(CraneDeliveryTest, ChoosingASiteKeepsItChosenAndOnlyNoChoiceFallsBackToTheBase) {
    panelOfCrane->Build();
    Tick();
    const RefList<UIDeliveryCraneItem> rows = Rows();
    ASSERT_EQ(rows.size(), 3u) << "the base and both sites";
    EXPECT_EQ(panelOfCrane->currentActive, rows[0]);
    EXPECT_EQ(panelOfCrane->deliveryCost->text(), "0");

    rows[1]->toggleButton->Submit();
    EXPECT_EQ(panelOfCrane->currentActive, rows[1]);
    EXPECT_EQ(panelOfCrane->deliveryCost->text(), "500");
    // Set before the row is chosen, so the cost shown for that choice is 0 instead of the 500 of
    // the other site.
    rows[2]->plot->building->hasCraneBeenDelivered = true;
    // Turning this row on makes the group turn the previous one off. That change alone must not be
    // read as nothing being chosen, or the base would take over.
    rows[2]->toggleButton->Submit();
    EXPECT_EQ(panelOfCrane->currentActive, rows[2]) << "the row switched off on the way does not choose the base";
    EXPECT_TRUE(rows[2]->toggleButton->isOn());
    EXPECT_EQ(panelOfCrane->deliveryCost->text(), "0") << "that building has had its crane";

    // Now the chosen row itself goes off and no other comes on, which is the one case where the
    // base is chosen again.
    rows[2]->toggleButton->SetOn(false);
    EXPECT_EQ(panelOfCrane->currentActive, rows[0]) << "with none on, the base";
    EXPECT_TRUE(rows[0]->toggleButton->isOn());
    EXPECT_EQ(panelOfCrane->deliveryCost->text(), "0");
}

} // namespace
} // namespace bw
