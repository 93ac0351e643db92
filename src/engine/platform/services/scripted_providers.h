#pragma once

#include "engine/platform/services/ads_provider.h"
#include "engine/platform/services/analytics_provider.h"
#include "engine/platform/services/game_services_provider.h"
#include "engine/platform/services/scripted_calls.h"
#include "engine/platform/services/social_provider.h"

// Stand-ins for the outside services, for tests and for the driver. `Fail` refuses a request, and makes a call that
// may throw do so; `Cancel` ends a request as a player who closes the service's screen would.
namespace bw {

class ScriptedAnalytics final : public AnalyticsProvider, public ScriptedCalls {
public:
    struct Report {
        std::string name;
        EventParameters parameters;
    };

    std::vector<Report> reports;
    std::string userId;
    OrderedMap<std::string, std::string> userProperties;
    /// What a fetch brings, to count once it is activated.
    OrderedMap<std::string, std::int64_t> serverValues;
    /// The user that a successful sign-in produces.
    User signedInUser{"scripted-user", "Scripted User"};

    void CheckDependencies(Reply<std::string> status) override;
    void FixDependencies(Reply<> done) override;
    void EnableCollection() override { Record("EnableCollection"); }
    void SetUserId(std::string_view id) override;
    void SetUserProperty(std::string_view name, std::string_view value) override;
    void LogEvent(std::string_view name, const EventParameters& parameters) override;
    void StartAuthentication() override;
    void SignIn(std::string_view accessToken) override;
    void FetchRemoteValues(Reply<FetchResult> result) override;
    void ActivateRemoteValues(Reply<> done) override;
};

class ScriptedSocial final : public SocialProvider, public ScriptedCalls {
public:
    static constexpr std::string_view kToken = "scripted-access-token";

    /// The text of a successful reply, by the call's name ("LogIn", "Request") or the graph's path.
    OrderedMap<std::string, std::string> replies{{"LogIn", R"({"is_logged_in":true})"},
                                                 {"Request", R"({"request":"100","to":["200"]})"}};
    std::vector<Link> shared;

    void Initialize(Reply<> done) override;
    void ActivateApp() override { Record("ActivateApp"); }
    /// A success also logs the user in; a cancel answers that nobody is logged in.
    void LogIn(const std::vector<std::string>& readPermissions, Reply<Result> result) override;
    void Share(const Link& link) override;
    void Request(const AppRequest& request, Reply<Result> result) override;
    void Get(std::string_view path, Reply<Result> result) override;
    void LogAppEvent(std::string_view name, std::optional<float> value, const EventParameters& parameters) override;

private:
    void AnswerWith(Outcome outcome, std::string_view key, Reply<Result> result) const;
};

class ScriptedGameServices final : public GameServicesProvider, public ScriptedCalls {
public:
    /// What the player picks in the chooser; empty asks for a new slot.
    std::string chosenSlot;
    OrderedMap<std::string, SlotUpdate> slots;
    std::vector<Friend> friends;
    std::vector<Score> friendScores;

    void Authenticate(Reply<bool> success) override;
    void ReportScore(std::string_view leaderboard, std::int64_t value) override;
    void ShowLeaderboards() override { Record("ShowLeaderboards"); }
    void ShowAchievements() override { Record("ShowAchievements"); }
    void LoadFriends(Reply<bool, std::vector<Friend>> reply) override;
    void LoadFriendScores(std::string_view leaderboard, Reply<bool, std::vector<Score>> reply) override;
    void ChooseSlot(const ChooserOptions& options, Reply<Status, std::string> slot) override;
    void OpenSlot(const std::string& slot, Reply<Status> status) override;
    void CommitSlot(const std::string& slot, const SlotUpdate& update, Reply<Status> status) override;
    void ReadSlot(const std::string& slot, Reply<Status, Bytes> data) override;

private:
    static Status StatusOf(Outcome outcome);
};

class ScriptedAds final : public AdsProvider, public ScriptedCalls {
public:
    Account account;

    void Initialize(const Account& given) override;
    void Load(Format format, const std::string& unitId) override;
    void Show(Format format, const std::string& unitId) override;

    /// The player closes what is shown; a tick later the service says so.
    void Close(Format format, const std::string& unitId);
    void GrantReward(const std::string& unitId, const std::string& label, float amount);
};

} // namespace bw
