#pragma once

#include "engine/platform/services/provider.h"

#include <optional>

namespace bw {

/// A social network. Any call may throw a `ServiceError`.
class SocialProvider {
public:
    struct Result {
        std::string error; ///< Empty unless it failed.
        std::string text;  ///< JSON.
    };
    struct Link {
        std::string url;
        std::string title;
        std::string description;
        std::string photoUrl;
    };
    struct AppRequest {
        std::string message;
        std::string title;
        std::string data;
        int maxRecipients = 1;
    };

    virtual ~SocialProvider() = default;

    bool isInitialized = false;
    /// Present while a user is logged in. It is a secret, and is never logged.
    std::optional<std::string> accessToken;

    virtual void Initialize(Reply<> done) = 0;
    virtual void ActivateApp() = 0;
    virtual void LogIn(const std::vector<std::string>& readPermissions, Reply<Result> result) = 0;
    virtual void Share(const Link& link) = 0;
    virtual void Request(const AppRequest& request, Reply<Result> result) = 0;
    /// Reads a path of the network's graph.
    virtual void Get(std::string_view path, Reply<Result> result) = 0;
    virtual void LogAppEvent(std::string_view name, std::optional<float> value, const EventParameters& parameters) = 0;
};

} // namespace bw
