#include "game/services/social/facebook_manager.h"

#include "engine/core/log.h"
#include "engine/platform/preferences.h"
#include "engine/platform/services/services.h"
#include "engine/scene/find.h"
#include "game/services/analytics/ql_analytics.h"
#include "game/services/service_reply.h"

#include <nlohmann/json.hpp>

namespace bw {
namespace {

constexpr std::string_view kInstallKey = "FacebookInstall";
constexpr std::string_view kGameName = "Brackwold";
const std::vector<std::string> kReadPermissions{"public_profile", "email", "user_friends"};
/// Asked for by the page check, in this order.
const std::vector<std::string> kFanPermissions{"user_likes", "publish_actions"};

using Json = nlohmann::json;

SocialProvider& Provider() { return Services::Social(); }

/// Null unless the text is a JSON object.
std::optional<Json> ParseObject(const std::string& text) {
    Json parsed = Json::parse(text, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) return std::nullopt;
    return parsed;
}

/// A member as the text that the reply holds: a string as it is, anything else as JSON.
std::string TextOf(const Json& member) { return member.is_string() ? member.get<std::string>() : member.dump(); }

} // namespace

Ref<FacebookManager> FacebookManager::Instance() { return FindCached<FacebookManager>("FacebookManager"); }

bool FacebookManager::IsLoggedIn() { return Provider().accessToken.has_value(); }

void FacebookManager::Init() {
    try {
        if (Provider().isInitialized) Provider().ActivateApp();
        else Provider().Initialize(WhileAlive(this, &FacebookManager::OnInitComplete));
    } catch (const ServiceError& error) {
        Log::Error("The social network did not start: {}", error.what());
    }
}

void FacebookManager::OnInitComplete() {
    if (!Preferences::HasKey(kInstallKey)) {
        Preferences::SetInt(kInstallKey, 1);
        Provider().ActivateApp(); // Reported once a device, as its install.
    }
    Provider().ActivateApp();
    isInit = true;
    OnFbInitialized.Raise();
    Log::Info("Facebook inited {}", IsLoggedIn() ? "True" : "False");
}

void FacebookManager::Login() {
    Log::Info("Call Login To Facebook");
    try {
        Provider().LogIn(kReadPermissions, WhileAlive(this, &FacebookManager::LoginCallback));
    } catch (const ServiceError& error) {
        Log::Error("Facebook login error {}", error.what());
    }
    Log::Info("Login called");
}

bool FacebookManager::RequireLogin() {
    if (IsLoggedIn()) return true;
    Login();
    return false;
}

std::string FacebookManager::ScoreMessage(std::string_view value) {
    return fmt::format("My company reached value of {} in {}. Dare to beat my score?", value, kGameName);
}

void FacebookManager::Publish(const std::string& value) {
    savedValue = value;
    if (!RequireLogin()) return;
    try {
        Provider().Share({storePageUrl, std::string(kGameName), ScoreMessage(value), {}});
    } catch (const ServiceError& error) {
        Log::Error("Facebook share error {}", error.what());
    }
}

void FacebookManager::PublishPhoto(const std::string& photoUrl) {
    savedPhoto = photoUrl;
    if (!RequireLogin()) return;
    try {
        Provider().Share(
            {photoPageUrl, "I've just been caught speeding", "Here is my reminder from this route.", photoUrl});
    } catch (const ServiceError& error) {
        Log::Error("Facebook share error {}", error.what());
    }
}

void FacebookManager::Invite(Ref<Object> receiver) {
    inviteReceiver = receiver;
    if (!RequireLogin()) return;
    try {
        Provider().Request({fmt::format("Hi, check out this amazing game - {}", kGameName), "Friend selector", "{}", 1},
                           WhileAlive(this, &FacebookManager::LogInviteCallback));
    } catch (const ServiceError& error) {
        Log::Error("Facebook invite error: {}", error.what());
        RefuseInvite();
    }
}

void FacebookManager::GetFriends(Reply<SocialProvider::Result> friendsList) {
    if (!IsLoggedIn()) return;
    try {
        Provider().Get("/me/friends", std::move(friendsList));
    } catch (const ServiceError& error) {
        Log::Error("Facebook friends error {}", error.what());
    }
}

void FacebookManager::LogEvent(std::string_view eventName, float value, const EventParameters& parameters) {
    try {
        Provider().LogAppEvent(eventName, value, parameters);
    } catch (const std::exception& error) {
        Log::Warning("Facebook LogEvent error {}", error.what());
    }
}

void FacebookManager::LogEvent(std::string_view eventName) {
    try {
        Provider().LogAppEvent(eventName, std::nullopt, {});
    } catch (const std::exception& error) {
        Log::Warning("Facebook LogEvent error {}", error.what());
    }
}

void FacebookManager::LogProfileEvent(std::string_view name) { LogEvent("profile", 1, {{"name", std::string(name)}}); }

void FacebookManager::Callback(const SocialProvider::Result& result) {
    if (!result.error.empty()) lastResponse = "Error Response:\n" + result.error;
    else if (ApiQuery.find("/picture") != std::string::npos) lastResponse = "Success Response:\n";
}

void FacebookManager::LoginCallback(const SocialProvider::Result& result) {
    if (!result.error.empty()) return;
    const auto reply = ParseObject(result.text);
    if (!reply || !reply->contains("is_logged_in")) {
        Log::Warning("The log-in reply cannot be read");
        return;
    }
    const std::string loggedIn = TextOf((*reply)["is_logged_in"]);
    Log::Info("Facebook login callback {}", loggedIn);
    if (loggedIn == "false") {
        Log::Info("Invalid login");
        return;
    }
    if (const Ref<QLAnalytics> analytics = QLAnalytics::Instance()) analytics->SignInWithFacebook();
}

void FacebookManager::LogInviteCallback(const SocialProvider::Result& response) {
    if (!response.error.empty()) return RefuseInvite();
    try {
        const auto reply = ParseObject(response.text);
        if (!reply || !reply->contains("request")) throw std::runtime_error("invalid reply");
        const Json& to = reply->value("to", Json());
        if (!to.is_array() || to.size() != 1) throw std::runtime_error("invalid array");
        const std::string path = fmt::format("/{}_{}", TextOf((*reply)["request"]), TextOf(to[0]));
        Provider().Get(path, WhileAlive(this, &FacebookManager::InviteUserInfo));
    } catch (const std::exception& error) {
        Log::Error("Facebook invite error: {}", error.what());
        RefuseInvite();
    }
}

void FacebookManager::InviteUserInfo(const SocialProvider::Result& response) {
    if (!response.error.empty()) return RefuseInvite();
    try {
        const auto reply = ParseObject(response.text);
        const Json user = reply ? reply->value("to", Json()) : Json();
        if (!user.is_object() || user.empty()) throw std::runtime_error("invalid user object");
        const InvitedFriend invited{{"userName", TextOf(user.value("name", Json("")))},
                                    {"userId", TextOf(user.value("id", Json("")))}};
        if (inviteReceiver) inviteReceiver->Send(kFriendInvited, invited);
    } catch (const std::exception& error) {
        Log::Error("Facebook invite error: {}", error.what());
        RefuseInvite();
    }
}

void FacebookManager::RefuseInvite() {
    if (inviteReceiver) inviteReceiver->Send(kInvalidInvite);
}

void FacebookManager::isFan() {
    if (!RequireLogin()) return;
    try {
        // The placeholder stays: the provider adds the real token, which never passes through the game.
        Provider().Get("/me/permissions?access_token=token", WhileAlive(this, &FacebookManager::FanResult));
    } catch (const ServiceError& error) {
        Log::Error("Facebook permissions error {}", error.what());
    }
}

void FacebookManager::FanResult(const SocialProvider::Result& result) {
    const auto reply = result.error.empty() ? ParseObject(result.text) : std::nullopt;
    const Json* data = reply && reply->contains("data") ? &(*reply)["data"] : nullptr;
    if (!data || !data->is_array() || data->empty() || !(*data)[0].is_object()) {
        Log::Warning("The permissions reply cannot be read");
        return;
    }
    std::vector<std::string> missing;
    for (const std::string& permission : kFanPermissions)
        if (!(*data)[0].contains(permission)) missing.push_back(permission);
    if (missing.empty()) return checkLikes();
    try {
        Provider().LogIn(missing, WhileAlive(this, &FacebookManager::LoginCallback));
    } catch (const ServiceError& error) {
        Log::Error("Facebook login error {}", error.what());
    }
}

void FacebookManager::checkLikes() {
    const auto likesAnswered = [](const SocialProvider::Result& result) {
        const auto reply = result.error.empty() ? ParseObject(result.text) : std::nullopt;
        const bool likes = reply && reply->contains("data") && (*reply)["data"].is_array() && !(*reply)["data"].empty();
        isFanResult.Raise(likes);
    };
    try {
        Provider().Get(fmt::format("/me/likes/{}?access_token=", pageId), likesAnswered);
    } catch (const ServiceError& error) {
        Log::Error("Facebook likes error {}", error.what());
    }
}

} // namespace bw
