#pragma once

#include "engine/core/event.h"
#include "engine/platform/services/provider.h"

namespace bw {

/// Advertisements, by the id of their unit.
class AdsProvider {
public:
    enum class Format { Interstitial, Rewarded };
    struct Account {
        std::string key; ///< A secret, which is never logged.
        std::string userId;
        std::vector<std::string> testDevices;
    };

    virtual ~AdsProvider() = default;

    virtual void Initialize(const Account& account) = 0;
    virtual void Load(Format format, const std::string& unitId) = 0;
    /// Shows nothing when none is loaded.
    virtual void Show(Format format, const std::string& unitId) = 0;

    Event<> initialized;
    Event<Format, const std::string&> loaded;
    Event<Format, const std::string&> hidden;
    /// The unit, and the reward's label and amount.
    Event<const std::string&, const std::string&, float> rewardGranted;
};

} // namespace bw
