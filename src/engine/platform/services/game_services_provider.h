#pragma once

#include "engine/platform/files.h"
#include "engine/platform/services/provider.h"

namespace bw {

/// The platform's game services: sign-in, leaderboards and slots for saved games.
class GameServicesProvider {
public:
    /// How a request about saved games has ended.
    enum class Status { Success, UserClosedUI, InternalError, AuthenticationError, BadInputError };

    struct Friend {
        std::string id;
        std::string name;
    };
    struct Score {
        std::string userId;
        int rank = 0;
        std::int64_t value = 0;
    };
    struct ChooserOptions {
        std::string title;
        int maxSlots = 0;
        bool offerNew = false;
        bool offerDelete = false;
    };
    struct SlotUpdate {
        std::int64_t playedTicks = 0;
        std::string description;
        Bytes data;
    };

    virtual ~GameServicesProvider() = default;

    bool isAuthenticated = false;

    /// With saved games enabled.
    virtual void Authenticate(Reply<bool> success) = 0;

    /// May throw a `ServiceError`.
    virtual void ReportScore(std::string_view leaderboard, std::int64_t value) = 0;
    virtual void ShowLeaderboards() = 0;
    virtual void ShowAchievements() = 0;
    virtual void LoadFriends(Reply<bool, std::vector<Friend>> friends) = 0;
    virtual void LoadFriendScores(std::string_view leaderboard, Reply<bool, std::vector<Score>> scores) = 0;

    /// Answers with the slot's name, which is empty when the player asks for a new one.
    virtual void ChooseSlot(const ChooserOptions& options, Reply<Status, std::string> slot) = 0;
    /// Of versions in conflict, the one that has been played longest wins.
    virtual void OpenSlot(const std::string& slot, Reply<Status> status) = 0;
    virtual void CommitSlot(const std::string& slot, const SlotUpdate& update, Reply<Status> status) = 0;
    virtual void ReadSlot(const std::string& slot, Reply<Status, Bytes> data) = 0;
};

std::string_view NameOf(GameServicesProvider::Status status);

} // namespace bw
