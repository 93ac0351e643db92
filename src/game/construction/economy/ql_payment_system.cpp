#include "game/construction/economy/ql_payment_system.h"

#include "engine/core/log.h"
#include "engine/core/per_app.h"
#include "engine/scene/object.h"
#include "game/construction/catalogue/inapp.h"
#include "game/session/game_controller.h"

#include <limits>

namespace bw {

QLPaymentSystem& QLPaymentSystem::Instance() { return PerApp<QLPaymentSystem>(); }

void QLPaymentSystem::BuyItem(const Inapp& item, int quantity, Ref<Object> receiver, int& coins) {
    currentItem_ = item;
    currentReceiver_ = receiver;
    item.Buy(quantity, coins, 0);
    // The purchase has been answered, so a later one that names no receiver must not reach this one.
    currentReceiver_ = nullptr;
}

void QLPaymentSystem::InternalPurchase(const Inapp& inapp, int& profileCoins, int quantity, int overridedCoins) {
    const int unitPrice = overridedCoins != 0 ? overridedCoins : inapp.coinPrice;
    // In 64 bits, where no quantity of any price can wrap round to a total that the balance covers.
    const std::int64_t total = std::int64_t(quantity) * unitPrice;
    if (total < 0 || profileCoins < total) {
        OnCoinFailed.Raise();
        Log::Debug("Purchase_failed: {} at {} coins", inapp.inapp_name, unitPrice);
        return Answer(kPurchaseFailed);
    }
    profileCoins -= int(total);
    OnCoinChange.Raise();
    Answer(kPurchaseSuccessful);
    Log::Debug("Bought {} at {} coins", inapp.inapp_name.empty() ? inapp.name : inapp.inapp_name, unitPrice);
}

void QLPaymentSystem::AddCoins(int value, int& coins, bool /*isInappPurchase*/) {
    coins = SaturateToInt(std::int64_t(coins) + value);
    OnCoinChange.Raise();
}

void QLPaymentSystem::AddCoins(int value) {
    const Ref<GameController> session = GameController::Instance();
    if (session && session->currentProfile) AddCoins(value, session->currentProfile->profileData.coins);
}

void QLPaymentSystem::Answer(std::string_view message) const {
    if (currentReceiver_) currentReceiver_->Send(message);
}

int SaturateToInt(std::int64_t value) {
    using Limits = std::numeric_limits<int>;
    return int(std::clamp<std::int64_t>(value, Limits::min(), Limits::max()));
}

} // namespace bw
