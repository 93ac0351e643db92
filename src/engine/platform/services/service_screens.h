#pragma once

#include "engine/core/clock.h"
#include "engine/platform/services/game_services_provider.h"

namespace bw {

/// The screens that the local game services show in place of the platform's own.
class ServiceScreens {
public:
    struct Slot {
        std::string name;
        std::string description;
        DateTime savedAt;
    };
    struct Score {
        std::string leaderboard;
        std::int64_t value = 0;
    };

    virtual ~ServiceScreens() = default;

    /// `slots` come newest first. The reply names the chosen slot, or is empty for a new one.
    virtual void ChooseSlot(const GameServicesProvider::ChooserOptions& options, std::vector<Slot> slots,
                            Reply<GameServicesProvider::Status, std::string> chosen) = 0;
    virtual void ShowLeaderboard(std::vector<Score> scores) = 0;
};

} // namespace bw
