#pragma once

#include "engine/platform/services/analytics_provider.h"
#include "engine/scene/component.h"

namespace bw {

/// Starts the analytics service, signs the user in to it, and holds the game's vocabulary of reports.
/// The reports need no object.
class QLAnalytics : public Component {
public:
    using LoginAction = Event<>::Callback;

    static Ref<QLAnalytics> Instance() { return instance; }
    /// Raised for each newly signed-in user.
    static inline StaticEvent<> OnLoginAction;

    bool isLoggedIn = false; ///< Somebody has signed in since the application began.

    /// An event named `category` whose one parameter is named after the action and its object. It also goes to the
    /// social network. A debug build sends neither.
    static void LogEvent(std::string_view category, std::string_view action, std::string_view eventName,
                         std::int64_t value);
    static void Firebase_LogSelectContent(std::string_view category, std::string_view contentName);
    static void Firebase_LogViewList(std::string_view category);
    static void Firebase_LogViewItem(std::string_view itemID, std::string_view itemName, std::string_view category,
                                     int price);
    static void SendLoginEvent(std::string_view method);
    static void LogLogin(std::string_view userName);
    static void LogShare(int score, std::string_view character);
    static void LogLevelUp(int level, std::string_view character);
    static void LogCoinsEarned(int coins);
    static void LogCoinsSpent(std::string_view itemName, int unitPrice);
    static void LogPurchaseFailed(std::string_view itemName, int unitPrice);
    /// An event without parameters.
    static void LogPlainEvent(std::string_view name);

    /// Signs in with the social network's credential, as soon as there is one.
    bool SignInWithFacebook();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDestroy() override;
    /// Retried every half second while the authentication cannot be had.
    void StartAnalytics();
    Routine SignInWhenLoggedIn();
    void AuthStateChanged();

    static inline Ref<QLAnalytics> instance;
    std::optional<AnalyticsProvider::User> user;
};

} // namespace bw
