#pragma once

#include "engine/core/clock.h"
#include "engine/core/event.h"
#include "engine/platform/services/provider.h"

#include <optional>

namespace bw {

/// Usage reports, remote configuration, and sign-in with another service's credential.
class AnalyticsProvider {
public:
    struct User {
        std::string id;
        std::string displayName;

        bool operator==(const User&) const = default;
    };
    struct FetchResult {
        enum class End { Completed, Canceled, Faulted };
        enum class Status { Success, Throttled, Error, Pending, Unknown };

        End end = End::Completed;
        Status status = Status::Success;
        DateTime time; ///< Of the fetch; or when the throttling ends.
    };

    /// The status of a service that can be used.
    static constexpr std::string_view kAvailable = "Available";

    virtual ~AnalyticsProvider() = default;

    virtual void CheckDependencies(Reply<std::string> status) = 0;
    virtual void FixDependencies(Reply<> done) = 0;

    virtual void EnableCollection() = 0;
    virtual void SetUserId(std::string_view id) = 0;
    virtual void SetUserProperty(std::string_view name, std::string_view value) = 0;
    virtual void LogEvent(std::string_view name, const EventParameters& parameters) = 0;

    /// Throws a `ServiceError` while the authentication cannot be had.
    virtual void StartAuthentication() = 0;
    virtual void SignIn(std::string_view accessToken) = 0;
    std::optional<User> currentUser;
    Event<> userChanged;

    /// Always from the server. The values count once they are activated.
    virtual void FetchRemoteValues(Reply<FetchResult> result) = 0;
    virtual void ActivateRemoteValues(Reply<> done) = 0;
    /// The defaults, and over them what has been activated.
    OrderedMap<std::string, std::int64_t> remoteValues;
};

} // namespace bw
