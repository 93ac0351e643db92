#pragma once

#include "engine/platform/services/social_provider.h"
#include "engine/scene/component.h"

namespace bw {

/// The social network: logging in, sharing, inviting a friend, and its own app events.
/// A request that is made while logged out starts the log-in, and is dropped.
class FacebookManager : public Component {
public:
    /// The argument of `kFriendInvited`: "userName" and "userId".
    using InvitedFriend = OrderedMap<std::string, std::string>;

    // The messages with which an invitation is answered.
    static constexpr std::string_view kFriendInvited = "FriendInvited";
    static constexpr std::string_view kInvalidInvite = "InvalidInvite";

    using FacebookManagerResultHandler = Event<bool>::Callback;
    using FbInitializedAction = Event<>::Callback;

    static Ref<FacebookManager> Instance();
    static inline StaticEvent<> OnFbInitialized;
    static inline StaticEvent<bool> isFanResult;

    std::string storePageUrl;
    std::string photoPageUrl;
    std::string pageId; ///< Of the game's own page on the network.
    bool isInit = false;
    std::string savedValue; ///< The company value of the last share.
    std::string savedPhoto;
    std::string lastResponse;
    std::string ApiQuery;

    void Init();
    void Login();
    static bool IsLoggedIn();
    /// What a share of the company's value says.
    static std::string ScoreMessage(std::string_view value);
    /// Shares the company's value.
    void Publish(const std::string& value);
    void PublishPhoto(const std::string& photoUrl);
    void Invite(Ref<Object> receiver);
    void GetFriends(Reply<SocialProvider::Result> friendsList);
    /// Asks whether the user likes the game's page. The answer is raised on `isFanResult`.
    void isFan();
    /// Notes a reply's outcome in `lastResponse`.
    void Callback(const SocialProvider::Result& result);

    static void LogEvent(std::string_view eventName, float value, const EventParameters& parameters);
    static void LogEvent(std::string_view eventName);
    /// The app event of the company screens: "cloud_backup", "cloud_restore" or "cloud_restore_completed".
    static void LogProfileEvent(std::string_view name);

private:
    void OnCreate() override { object().KeepAcrossScenes(); }
    /// False when the user is logged out.
    bool RequireLogin();
    void OnInitComplete();
    void LoginCallback(const SocialProvider::Result& result);
    void LogInviteCallback(const SocialProvider::Result& response);
    void InviteUserInfo(const SocialProvider::Result& response);
    void RefuseInvite();
    void FanResult(const SocialProvider::Result& result);
    void checkLikes();

    Ref<Object> inviteReceiver;
};

} // namespace bw
