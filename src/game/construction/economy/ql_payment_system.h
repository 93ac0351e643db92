#pragma once

#include "engine/core/event.h"

#include <cstdint>
#include <string_view>

namespace bw {

class Inapp;
class Object;

/// The only two ways in which a balance changes. The balance is the caller's: `ProfileData::coins`.
class QLPaymentSystem {
public:
    // The messages with which a purchase is answered.
    static constexpr std::string_view kPurchaseSuccessful = "PurchaseSuccessful";
    static constexpr std::string_view kPurchaseFailed = "PurchaseFailed";

    static QLPaymentSystem& Instance();
    using CoinChange = Event<>::Callback;
    static inline StaticEvent<> OnCoinChange;
    using CoinFailed = Event<>::Callback;
    static inline StaticEvent<> OnCoinFailed;

    /// Is refused when the coins do not suffice. The receiver, if any, has its answer before this returns.
    void BuyItem(const Inapp& item, int quantity, Ref<Object> receiver, int& coins);
    void BuyItem(const Inapp& item, Ref<Object> receiver, int& coins) { BuyItem(item, 1, receiver, coins); }
    /// An `overridedCoins` other than 0 is the unit price. The total never wraps, and a purchase never pays.
    void InternalPurchase(const Inapp& inapp, int& profileCoins, int quantity, int overridedCoins);

    /// Earnings, refunds and direct charges. It is never refused, may leave a debt, and stops at the limits of the
    /// balance instead of wrapping.
    static void AddCoins(int value, int& coins, bool isInappPurchase = false);
    /// The same for the company that is being played, if there is one.
    static void AddCoins(int value);
    static void SendCoinFailed() { OnCoinFailed.Raise(); }

    /// The item of the latest purchase.
    Ref<const Inapp> currentItem() const { return currentItem_; }

private:
    void Answer(std::string_view message) const;

    Ref<const Inapp> currentItem_;
    Ref<Object> currentReceiver_; ///< Only while its purchase is under way.
};

/// Stops at the limits of a stored number, where a cast would wrap.
int SaturateToInt(std::int64_t value);

} // namespace bw
