#pragma once

#include "engine/platform/services/ads_provider.h"
#include "engine/platform/services/analytics_provider.h"
#include "engine/platform/services/social_provider.h"

// The services as they are when none is connected. They open no network connection, and answer in a later tick as a
// real service would.
namespace bw {

/// Ready at once, with the remote values at their defaults. Reports are dropped, and nobody ever signs in.
class LocalAnalytics final : public AnalyticsProvider {
public:
    void CheckDependencies(Reply<std::string> status) override;
    void FixDependencies(Reply<> done) override;
    void EnableCollection() override {}
    void SetUserId(std::string_view /*id*/) override {}
    void SetUserProperty(std::string_view /*name*/, std::string_view /*value*/) override {}
    void LogEvent(std::string_view /*name*/, const EventParameters& /*parameters*/) override {}
    void StartAuthentication() override {}
    void SignIn(std::string_view /*accessToken*/) override {}
    /// Finds nothing new: there is no server.
    void FetchRemoteValues(Reply<FetchResult> result) override;
    void ActivateRemoteValues(Reply<> done) override;
};

/// Starts, and then answers every log-in with its being unavailable.
class LocalSocial final : public SocialProvider {
public:
    static constexpr std::string_view kUnavailable = "The social network is not available";

    void Initialize(Reply<> done) override;
    void ActivateApp() override {}
    void LogIn(const std::vector<std::string>& readPermissions, Reply<Result> result) override;
    /// Throws: nobody can be logged in.
    void Share(const Link& link) override;
    void Request(const AppRequest& request, Reply<Result> result) override;
    void Get(std::string_view path, Reply<Result> result) override;
    void LogAppEvent(std::string_view /*name*/, std::optional<float> /*value*/,
                     const EventParameters& /*parameters*/) override {}
};

/// Starts, and never has an advertisement to show.
class LocalAds final : public AdsProvider {
public:
    void Initialize(const Account& account) override;
    void Load(Format /*format*/, const std::string& /*unitId*/) override {}
    void Show(Format /*format*/, const std::string& /*unitId*/) override {}
};

} // namespace bw
