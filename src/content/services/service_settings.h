#pragma once

#include "engine/core/containers.h"

#include <string>
#include <vector>

namespace bw::services {

/// The addresses, keys and ids of `data/services.toml`.
struct ServiceSettings {
    std::string storePage;
    std::string photoPage;
    std::string pageId;
    std::string shortMessagePage;
    std::string leaderboard;
    std::string overallLeaderboard;
    std::string adsKey; ///< A secret.
    std::vector<std::string> testDevices;
    OrderedMap<std::string, std::string> adUnits; ///< Unit ids by the names that the game asks for.
    std::string statisticsUrl;
    int appId = 0;
    std::string ratingPage;
};

/// Throws a `DataError`.
const ServiceSettings& Settings();

} // namespace bw::services
