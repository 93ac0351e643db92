#pragma once

#include "engine/platform/services/service_screens.h"

namespace bw::services {

/// The slot chooser and the leaderboard of the local game services, as dialogs over whatever is shown.
class LocalServiceScreens final : public ServiceScreens {
public:
    void ChooseSlot(const GameServicesProvider::ChooserOptions& options, std::vector<Slot> slots,
                    Reply<GameServicesProvider::Status, std::string> chosen) override;
    void ShowLeaderboard(std::vector<Score> scores) override;
};

} // namespace bw::services
