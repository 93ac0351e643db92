/*
 * Exercises purchases and coin adjustments on a balance that the caller owns and passes by
 * reference. Coin events and the messages sent to the buyer's object are appended to one journal
 * string, so a single comparison checks which of them came and in what order. A purchase either
 * charges price times quantity or leaves the balance alone, while an adjustment goes through and
 * stops at the limits of int.
 */
#include "game/construction/catalogue/inapp.h"
#include "game/construction/economy/ql_payment_system.h"

#include "support/engine_test.h"

#include <limits>

namespace bw {
namespace {

constexpr int kMaxCoins = std::numeric_limits<int>::max();
constexpr int kMinCoins = std::numeric_limits<int>::min();

/// Writes down, in order, the account's events and the answers that reach its object.
class Buyer : public Component {
public:
    // Must point at a string before the first message arrives, as OnMessage writes through it
    // unchecked. The fixture's constructor sets it.
    std::string* journal = nullptr;

private:
    // The trailing space separates entries, so expected journals end with one too.
    void OnMessage(const Message& message) override { *journal += std::string(message.name) + ' '; }
};

struct PaymentTest : EngineTest {
    std::string journal;
    Object& listener = Object::Create("Listener");
    Buyer& buyer = Object::Create("Buyer").Add<Buyer>();
    Inapp item;

    PaymentTest() {
        buyer.journal = &journal;
        QLPaymentSystem::OnCoinChange.Add(&listener, [this] { journal += "change "; });
        QLPaymentSystem::OnCoinFailed.Add(&listener, [this] { journal += "failed "; });
    }
};

TEST_F(PaymentTest, APurchaseChargesTheWholeTotalOrNothing) {
    struct Case {
        int coins, price, quantity;
        int left;
        std::string journal;
    };
    // The coin event comes before the answer to the buyer, whether the purchase succeeds or fails.
    const std::string paid = "change PurchaseSuccessful ", refused = "failed PurchaseFailed ";
    // A total equal to the balance is paid, 4 * 250 = 1000, and so is a total of 0, which still
    // raises the change event. In 32 bits, 1'000'000 * 5'000 would wrap to 705'032'704, which a
    // billion coins could pay, and 2 * 1'500'000'000 would become negative.
    const Case cases[] = {
        {1000, 250, 4, 0, paid},
        {1000, 250, 5, 1000, refused},
        {100, 0, 3, 100, paid},
        {-50, 10, 1, -50, refused},
        // Totals beyond 32 bits, which would wrap to a small charge or to a gain.
        {1'000'000'000, 1'000'000, 5'000, 1'000'000'000, refused},
        {kMaxCoins, 2, 1'500'000'000, kMaxCoins, refused},
        {kMaxCoins, kMaxCoins, 1, 0, paid},
        // Nor may a purchase pay.
        {100, 10, -5, 100, refused},
        {100, -10, 5, 100, refused},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.coins << " coins, " << c.quantity << " at " << c.price);
        journal.clear();
        item.coinPrice = c.price;
        int coins = c.coins;
        QLPaymentSystem::Instance().BuyItem(item, c.quantity, buyer.object(), coins);
        EXPECT_EQ(coins, c.left);
        EXPECT_EQ(journal, c.journal);
    }
}

TEST_F(PaymentTest, AnOverrideIsTheUnitPriceAndOnlyTheBuyerOfThePurchaseUnderWayIsAnswered) {
    int coins = 1000;
    item.coinPrice = 100;
    QLPaymentSystem::Instance().BuyItem(item, buyer.object(), coins);
    EXPECT_EQ(QLPaymentSystem::Instance().currentItem(), &item);
    // Two at the override of 300 instead of the item's 100: 900 - 600 = 300. The earlier purchase
    // is finished, so the coins change but no buyer is answered.
    item.Buy(2, coins, 300);
    EXPECT_EQ(coins, 300);
    EXPECT_EQ(journal, "change PurchaseSuccessful change ");

    journal.clear();
    // The total of 1000 exceeds the 300 left. Without a buyer the failure shows just as the event.
    QLPaymentSystem::Instance().BuyItem(item, 10, nullptr, coins);
    EXPECT_EQ(journal, "failed ");
}

TEST_F(PaymentTest, AnAdjustmentIsNeverRefusedAndStopsAtTheLimits) {
    struct Case {
        int coins, value, left;
    };
    // Unlike a purchase, an adjustment may take the balance below zero. A value of 0 still raises
    // the change event.
    const Case cases[] = {
        {200, -500, -300},
        {200, 0, 200},
        {kMaxCoins - 10, 100, kMaxCoins},
        {kMinCoins + 10, -100, kMinCoins},
    };
    for (const Case& c : cases) {
        journal.clear();
        int coins = c.coins;
        QLPaymentSystem::AddCoins(c.value, coins);
        EXPECT_EQ(coins, c.left) << c.coins << " + " << c.value;
        EXPECT_EQ(journal, "change ");
    }
}

} // namespace
} // namespace bw
