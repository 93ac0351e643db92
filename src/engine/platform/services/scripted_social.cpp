/*
 * Plays the social network from a script. Requests are recorded and answered in a later tick, with
 * a text looked up by call name or path, or with a short message if they fail. Sharing and app
 * events have no reply and throw when refused.
 */
#include "engine/platform/services/scripted_providers.h"

#include <fmt/format.h>

namespace bw {
namespace {

std::string Joined(const std::vector<std::string>& words) {
    std::string text;
    // The blank goes in only once there is text before it: "email" and "user_friends" give "email
    // user_friends", and no words give an empty text.
    for (const std::string& word : words) text += (text.empty() ? "" : " ") + word;
    return text;
}

} // namespace

void ScriptedSocial::Initialize(Reply<> done) {
    const Outcome outcome = Record("Initialize");
    Answer(outcome, [this, outcome, done] {
        // A failed or cancelled start never calls `done`, so to the caller it looks like `Never`.
        if (outcome != Outcome::Succeed) return;
        isInitialized = true;
        done();
    });
}

void ScriptedSocial::LogIn(const std::vector<std::string>& readPermissions, Reply<Result> result) {
    const Outcome outcome = Record("LogIn", Joined(readPermissions));
    if (outcome == Outcome::Cancel) {
        // Unlike the other requests, a cancelled log-in carries no message: it is a normal reply
        // whose text says that nobody is logged in.
        Answer(outcome, [result] { result({{}, R"({"is_logged_in":false})"}); });
        return;
    }
    Answer(outcome, [this, outcome, result] {
        // Set before the reply, so that its receiver can already use the token.
        if (outcome == Outcome::Succeed) accessToken = std::string(kToken);
        AnswerWith(outcome, "LogIn", result);
    });
}

void ScriptedSocial::Share(const Link& link) {
    // Throws before the link is kept, so a refused share is in `calls` but not in `shared`.
    ThrowIfFailing(Record("Share", link.url), "The share");
    shared.push_back(link);
}

void ScriptedSocial::Request(const AppRequest& request, Reply<Result> result) {
    const Outcome outcome = Record("Request", request.title);
    Answer(outcome, [this, outcome, result] { AnswerWith(outcome, "Request", result); });
}

void ScriptedSocial::Get(std::string_view path, Reply<Result> result) {
    const Outcome outcome = Record("Get", path);
    // The path is copied because the view may not outlive the call. Outcomes are looked up under
    // "Get" for each path, while the reply's text depends on the path itself.
    Answer(outcome, [this, outcome, result, key = std::string(path)] { AnswerWith(outcome, key, result); });
}

void ScriptedSocial::LogAppEvent(std::string_view name, std::optional<float> value, const EventParameters& parameters) {
    std::string arguments(name);
    if (value) arguments += fmt::format(" {}", *value);
    // Only text parameters are recorded. "Buy" with value 2.5, item "sword" and the number count 3
    // becomes "LogAppEvent Buy 2.5 item=sword".
    for (const auto& [key, parameter] : parameters)
        if (const auto* text = std::get_if<std::string>(&parameter)) arguments += fmt::format(" {}={}", key, *text);
    ThrowIfFailing(Record("LogAppEvent", arguments), "The app event");
}

void ScriptedSocial::AnswerWith(Outcome outcome, std::string_view key, Reply<Result> result) const {
    if (outcome == Outcome::Succeed) result({{}, replies.Get(std::string(key))});
    else result({outcome == Outcome::Cancel ? "Cancelled" : "Refused", {}});
}

} // namespace bw
