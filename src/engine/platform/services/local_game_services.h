#pragma once

#include "engine/platform/services/game_services_provider.h"

namespace bw {

/// Game services on this device alone. The player is signed in at once; scores and saved-game slots are kept in the
/// data folder, and the chooser and the leaderboard are the game's own screens (`Services::Screens`).
class LocalGameServices final : public GameServicesProvider {
public:
    /// Where the slots are kept, each in a file named after it.
    static constexpr std::string_view kSlotFolder = "CloudSlots";

    void Authenticate(Reply<bool> success) override;

    /// Keeps the best value of each leaderboard.
    void ReportScore(std::string_view leaderboard, std::int64_t value) override;
    void ShowLeaderboards() override;
    /// The game's achievements are its own, on its company panel: there is nothing to show here.
    void ShowAchievements() override {}
    /// Nobody else plays on this device.
    void LoadFriends(Reply<bool, std::vector<Friend>> friends) override;
    void LoadFriendScores(std::string_view leaderboard, Reply<bool, std::vector<Score>> scores) override;

    /// Newest slot first. Without screens to show, the request ends as if the player had closed the chooser.
    void ChooseSlot(const ChooserOptions& options, Reply<Status, std::string> slot) override;
    /// A slot needs a name of ASCII letters and digits, because it becomes a file name.
    void OpenSlot(const std::string& slot, Reply<Status> status) override;
    void CommitSlot(const std::string& slot, const SlotUpdate& update, Reply<Status> status) override;
    void ReadSlot(const std::string& slot, Reply<Status, Bytes> data) override;

    static bool IsSlotName(std::string_view name);
};

} // namespace bw
