#pragma once

#include "engine/scene/resources.h"

namespace bw {

/// Something with a price in coins. A screen that works a price out makes one on the spot.
class Inapp : public Asset {
public:
    enum class Type { INTERNAL = 1 };

    Type inappType = Type::INTERNAL;
    std::string inapp_name; ///< In analytics events.
    int coinPrice = 0;      ///< Of one unit.
    std::string coinPriceText;

    virtual std::unique_ptr<Inapp> Clone() const { return std::make_unique<Inapp>(*this); }
    /// Pays from `coins` through the coin account, if they suffice. An `overrideCoins` other than 0 replaces the unit
    /// price.
    virtual void Buy(int quantity, int& coins, int overrideCoins) const;
    void Buy(int quantity, int& coins) const { Buy(quantity, coins, 0); }
    void Buy(int& coins) const { Buy(1, coins, 0); }
};

} // namespace bw
