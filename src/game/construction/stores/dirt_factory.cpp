#include "game/construction/stores/dirt_factory.h"

#include "game/construction/economy/ql_payment_system.h"
#include "game/session/events/named_events.h"

#include <cmath>

namespace bw {

float DirtFactory::ReceiveLoad(float load, Ref<Product> prod, int building) {
    // Refused, the load stays with the truck or the bucket.
    if (!Contains(product, prod) || !QlEventSystem::Instance()) return 0;
    if (building != -1) Named::DirtDeliveredFrom.Run(building, load);
    return ReceiveLoad(load);
}

float DirtFactory::ReceiveLoad(float load) {
    if (!QlEventSystem::Instance() || !Named::DirtDelivered.Find()) return 0;
    Named::DirtDelivered.Run(load);
    RewardPlayer(load);
    return load;
}

void DirtFactory::RewardPlayer(float deliveredDirt) {
    received += deliveredDirt;
    // Fractions of a coin wait for the next load, so that many small loads pay as one large one.
    const float value = exchangeRate * deliveredDirt + leftovers;
    const float coins = std::floor(value);
    leftovers = value - coins;
    QLPaymentSystem::AddCoins(int(coins));
}

} // namespace bw
