/*
 * Sends the game's reports to the analytics provider and keeps track of the signed-in user. The
 * first component to be created becomes the one instance; once enabled, it waits for
 * `OnFirebaseReady` and then sets the provider up in `StartAnalytics`, which tries again after a
 * delay if the authentication throws. A user arrives through the provider's `userChanged`, on
 * which `AuthStateChanged` compares it with the stored one and raises `OnLoginAction`. The static
 * report methods hold no state: each names an event, fills in its parameters and passes both to
 * `Report`, so they work whether or not the component exists.
 */
#include "game/services/analytics/ql_analytics.h"

#include "engine/core/log.h"
#include "engine/platform/device.h"
#include "engine/platform/services/services.h"
#include "game/services/analytics/analytics_names.h"
#include "game/services/analytics/firebase_manager.h"
#include "game/services/service_reply.h"
#include "game/services/social/facebook_manager.h"

namespace bw {
namespace {

constexpr float kAuthenticationRetry = 0.5f; ///< Seconds.
constexpr float kLoginPoll = 0.1f;           ///< Seconds.
/// Stripped from both ends of a category report's parameter before it is checked.
constexpr std::string_view kToTrim = " ()'\"+";

AnalyticsProvider& Provider() { return Services::Analytics(); }

// The length counts both end characters: " (a+b)' " has its first kept character at 2 and its last
// at 4, which gives three characters, "a+b". The plus inside stays, since only the ends are
// stripped.
std::string_view Trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(kToTrim);
    // Text made up wholly of stripped characters, or empty text, comes back empty, which
    // `IsParameterName` then refuses.
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kToTrim) - first + 1);
}

/// Letters, digits and underscores, at least one.
bool IsParameterName(std::string_view text) {
    constexpr auto allowed = [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
    };
    return !text.empty() && std::all_of(text.begin(), text.end(), allowed);
}

// The one way from the report methods to the provider. A `ServiceError` ends here as a warning, so
// a report that fails does not interrupt the game code that made it; other exceptions pass
// through.
void Report(std::string_view name, EventParameters parameters = {}) {
    try {
        Provider().LogEvent(name, parameters);
    } catch (const ServiceError& error) {
        Log::Warning("The report {} was not sent: {}", name, error.what());
    }
}

std::string Text(std::string_view text) { return std::string(text); }

} // namespace

void QLAnalytics::OnCreate() {
    // The first instance wins. A later one, such as from a scene loaded again, removes its own
    // object and leaves `instance` as it is.
    if (instance && instance.get() != this) {
        object().Destroy();
        return;
    }
    object().KeepAcrossScenes();
    instance = this;
}

void QLAnalytics::OnEnable() {
    // A duplicate must not listen, or one announcement would start the analytics twice.
    if (instance.get() != this) return;
    ListenWhileEnabled(FirebaseManager::OnFirebaseReady, this, &QLAnalytics::StartAnalytics);
}

void QLAnalytics::OnDestroy() { Provider().userChanged.Remove(this, &QLAnalytics::AuthStateChanged); }

// The order matters: everything after the `try` runs only once the authentication has started
// without an error. A failed attempt returns before the listener is added and the opening is
// reported, so retries repeat neither; they do set the property and the user id again.
void QLAnalytics::StartAnalytics() {
    AnalyticsProvider& analytics = Provider();
    analytics.EnableCollection();
    analytics.SetUserProperty(analytics::kMethod, "Google");
    // Stands in until a sign-in supplies a display name; with a system language of "English" the
    // id is "Unknown_English".
    analytics.SetUserId("Unknown_" + Device::SystemLanguage());
    try {
        analytics.StartAuthentication();
    } catch (const ServiceError& error) {
        Log::Error("<b>Authentication</b> {}", error.what());
        After(kAuthenticationRetry, [this] { StartAnalytics(); });
        return;
    }
    if (Services::Social().isInitialized && FacebookManager::IsLoggedIn()) SignInWithFacebook();
    analytics.userChanged.Add(this, &QLAnalytics::AuthStateChanged);
    const DateTime now = Clock::Local();
    Report(analytics::kAppOpen, {{Text(analytics::kLocalTime), ShortDateText(now) + " " + ShortTimeText(now)}});
}

// The result is true in every case and says only that the routine has started, not that anybody
// has signed in. The method property is set at once, before there is a token.
bool QLAnalytics::SignInWithFacebook() {
    Provider().SetUserProperty(analytics::kMethod, "Facebook");
    StartRoutine(SignInWhenLoggedIn());
    return true;
}

Routine QLAnalytics::SignInWhenLoggedIn() {
    // Giving way first lets `StartAnalytics`, when it is the caller, go on to add its
    // `userChanged` listener before the sign-in is requested.
    co_await EndOfFrame{};
    // Polls without a limit, so the routine waits for as long as the social network has no token.
    // The token is dereferenced below only because this loop has ended.
    while (!Services::Social().accessToken) {
        co_await Seconds(kLoginPoll);
        Log::Info("Waiting to log in to facebook");
    }
    AnalyticsProvider& analytics = Provider();
    analytics.SignIn(*Services::Social().accessToken);
    // The sign-in answers later, through the change of user; a user who is there already is named now.
    if (analytics.currentUser) {
        analytics.SetUserId(analytics.currentUser->displayName);
        SendLoginEvent("Facebook");
    }
}

// Tells real changes from repeated notices by comparing with the stored user. A sign-out stores
// the empty value and raises nothing, so the same user signing in again counts as new.
// `isLoggedIn` stays true after a sign-out.
void QLAnalytics::AuthStateChanged() {
    const std::optional<AnalyticsProvider::User>& current = Provider().currentUser;
    if (current == user) return;
    // Stored before the event is raised, so a notice that arrives while the listeners run compares
    // against the new user.
    user = current;
    if (!user) return;
    isLoggedIn = true;
    OnLoginAction.Raise();
}

// With the action "buy" and the name "truck", the parameter is "buy_truck" and carries the value.
// With "red truck" it is "buy_red truck", whose inner space fails the check, and the analytics
// report is dropped without a warning.
void QLAnalytics::LogEvent(std::string_view category, std::string_view action, std::string_view eventName,
                           std::int64_t value) {
    // Only this method holds back in a debug build; the other report methods go to the provider
    // there too.
    if (kDebugBuild) return;
    // Comes before the name check, so the social network also gets events that analytics refuses.
    // It takes the name as a value, not as part of a parameter's name.
    if (FacebookManager::Instance()) FacebookManager::LogEvent(category, float(value), {{"name", Text(eventName)}});
    // The check sees the stripped text, but the report carries it as it was formed.
    const std::string parameter = fmt::format("{}_{}", action, eventName);
    if (IsParameterName(Trimmed(parameter))) Report(category, {{parameter, double(value)}});
}

void QLAnalytics::Firebase_LogSelectContent(std::string_view category, std::string_view contentName) {
    Report(analytics::kSelectContent,
           {{Text(analytics::kContentType), Text(category)}, {Text(analytics::kItemId), Text(contentName)}});
}

void QLAnalytics::Firebase_LogViewList(std::string_view category) {
    Report(analytics::kViewItemList, {{Text(analytics::kItemCategory), Text(category)}});
}

void QLAnalytics::Firebase_LogViewItem(std::string_view itemID, std::string_view itemName, std::string_view category,
                                       int price) {
    Report(analytics::kViewItem, {{Text(analytics::kItemId), Text(itemID)},
                                  {Text(analytics::kItemName), Text(itemName)},
                                  {Text(analytics::kItemCategory), Text(category)},
                                  {Text(analytics::kPrice), std::int64_t(price)}});
}

// Reported under `kSignUp`, whereas `LogLogin` uses `kLogin`. An empty method is sent as
// "Unknown", so the parameter always has a value.
void QLAnalytics::SendLoginEvent(std::string_view method) {
    Report(analytics::kSignUp, {{Text(analytics::kMethod), method.empty() ? "Unknown" : Text(method)}});
}

void QLAnalytics::LogLogin(std::string_view userName) {
    Report(analytics::kLogin, {{Text(analytics::kUserName), Text(userName)}});
}

void QLAnalytics::LogShare(int score, std::string_view character) {
    Report(analytics::kShare,
           {{Text(analytics::kScore), std::to_string(score)}, {Text(analytics::kCharacter), Text(character)}});
}

void QLAnalytics::LogLevelUp(int level, std::string_view character) {
    Report(analytics::kLevelUp,
           {{Text(analytics::kLevel), std::to_string(level)}, {Text(analytics::kCharacter), Text(character)}});
}

// The amount travels as text here, but as an integer in `LogCoinsSpent`; anything that reads both
// has to allow for the two types.
void QLAnalytics::LogCoinsEarned(int coins) {
    Report(analytics::kEarnVirtualCurrency, {{Text(analytics::kVirtualCurrencyName), Text(analytics::kCoins)},
                                             {Text(analytics::kValue), std::to_string(coins)}});
}

void QLAnalytics::LogCoinsSpent(std::string_view itemName, int unitPrice) {
    Report(analytics::kSpendVirtualCurrency, {{Text(analytics::kItemName), Text(itemName)},
                                              {Text(analytics::kVirtualCurrencyName), Text(analytics::kCoins)},
                                              {Text(analytics::kValue), std::int64_t(unitPrice)}});
}

void QLAnalytics::LogPurchaseFailed(std::string_view itemName, int unitPrice) {
    Report(analytics::kPurchaseFailed, {{Text(analytics::kItemName), Text(itemName)},
                                        {Text(analytics::kVirtualCurrencyName), Text(analytics::kCoins)},
                                        {Text(analytics::kValue), std::int64_t(unitPrice)}});
}

void QLAnalytics::LogPlainEvent(std::string_view name) { Report(name); }

} // namespace bw
