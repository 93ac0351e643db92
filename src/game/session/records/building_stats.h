#pragma once

#include "engine/core/containers.h"

#include <string>

namespace bw {

/// What went into one construction, and what it earned.
struct BuildingStats {
    using Tally = OrderedMap<std::string, int>;

    float dirtDug = 0;
    float cementUsed = 0;    ///< Litres.
    Tally productsDelivered; ///< By the product asset's name.
    int timeSpent = 0;       ///< Seconds.
    Tally moneySpent;        ///< Coins, by what they were spent on.
    float dirtRolled = 0;
    Tally tasksIncome; ///< Coins, by step or bonus.

    bool operator==(const BuildingStats&) const = default;
};

} // namespace bw
