/*
 * Plays the analytics service from a script and keeps what it was told, so that user data and
 * reports can be inspected afterwards. Remote values take two steps: a fetch only reports how it
 * ended, and activation copies the server's values over the current ones.
 */
#include "engine/core/clock.h"
#include "engine/platform/services/scripted_providers.h"

#include <fmt/format.h>

namespace bw {

void ScriptedAnalytics::CheckDependencies(Reply<std::string> status) {
    const Outcome outcome = Record("CheckDependencies");
    Answer(outcome, [status, outcome] { status(outcome == Outcome::Succeed ? std::string(kAvailable) : "Missing"); });
}

// The reply has no room for a failure, so `done` runs for each outcome but `Never`.
void ScriptedAnalytics::FixDependencies(Reply<> done) { Answer(Record("FixDependencies"), done); }

void ScriptedAnalytics::SetUserId(std::string_view id) {
    Record("SetUserId", id);
    userId = id;
}

void ScriptedAnalytics::SetUserProperty(std::string_view name, std::string_view value) {
    Record("SetUserProperty", fmt::format("{} {}", name, value));
    userProperties[std::string(name)] = value;
}

void ScriptedAnalytics::LogEvent(std::string_view name, const EventParameters& parameters) {
    Record("LogEvent", name);
    // The record holds just the event's name; its parameters are found here. The report is kept
    // whatever the outcome.
    reports.push_back({std::string(name), parameters});
}

void ScriptedAnalytics::StartAuthentication() { ThrowIfFailing(Record("StartAuthentication"), "The authentication"); }

void ScriptedAnalytics::SignIn(std::string_view accessToken) {
    // The token is checked, not recorded: it is a secret.
    const Outcome outcome = Record("SignIn");
    // An empty token leaves the call in the record but gets no answer, whatever the outcome.
    if (accessToken.empty()) return;
    Answer(outcome, [this, outcome] {
        if (outcome != Outcome::Succeed) return;
        // The user is set before the event, so listeners already find the new one.
        currentUser = signedInUser;
        userChanged.Raise();
    });
}

void ScriptedAnalytics::FetchRemoteValues(Reply<FetchResult> result) {
    using End = FetchResult::End;
    using Status = FetchResult::Status;
    const Outcome outcome = Record("FetchRemoteValues");
    // Success carries the local time of the call, not of the later reply.
    const FetchResult ended = outcome == Outcome::Succeed ? FetchResult{End::Completed, Status::Success, Clock::Local()}
                              : outcome == Outcome::Cancel ? FetchResult{End::Canceled, Status::Unknown, {}}
                                                           : FetchResult{End::Faulted, Status::Error, {}};
    Answer(outcome, [result, ended] { result(ended); });
}

void ScriptedAnalytics::ActivateRemoteValues(Reply<> done) {
    Answer(Record("ActivateRemoteValues"), [this, done] {
        // Read when the task runs, so values scripted after the call still count. Keys that the
        // server lacks keep their present value: with 1 for "a" and 2 for "b", a server that has
        // only 5 for "b" leaves 1 and 5.
        for (const auto& [key, value] : serverValues) remoteValues[key] = value;
        done();
    });
}

} // namespace bw
