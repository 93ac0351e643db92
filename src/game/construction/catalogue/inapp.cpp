/*
 * Passes a purchase on to the payment system, where `coins` comes before `quantity`.
 */
#include "game/construction/catalogue/inapp.h"

#include "game/construction/economy/ql_payment_system.h"

namespace bw {

void Inapp::Buy(int quantity, int& coins, int overrideCoins) const {
    QLPaymentSystem::Instance().InternalPurchase(*this, coins, quantity, overrideCoins);
}

} // namespace bw
