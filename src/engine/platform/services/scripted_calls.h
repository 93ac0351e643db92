#pragma once

#include "engine/platform/services/provider.h"

#include <string>
#include <vector>

namespace bw {

/// What a scripted provider does with a request.
enum class Outcome { Succeed, Fail, Cancel, Never };

/// The book of a provider that stands in for a service: it records every call and answers each request, a tick later,
/// with the outcome that it is told.
class ScriptedCalls {
public:
    /// Each call as its name, then its arguments after blanks: "LogIn public_profile email user_friends".
    /// Secrets are not among them.
    std::vector<std::string> calls;
    /// By the call's name. The calls that are not named here have `outcome`.
    OrderedMap<std::string, Outcome> outcomes;
    Outcome outcome = Outcome::Succeed;

    int CountOf(std::string_view name) const;
    /// The calls of that name, each with its arguments.
    std::vector<std::string> CallsOf(std::string_view name) const;

protected:
    ~ScriptedCalls() = default;

    /// Notes the call, and answers what is to become of it.
    Outcome Record(std::string_view name, std::string_view arguments = {});
    /// Posts `reply` to the main thread's next tick, unless the outcome is never to answer.
    static void Answer(Outcome outcome, std::function<void()> reply);
    /// For the calls that may throw.
    static void ThrowIfFailing(Outcome outcome, std::string_view name);
};

} // namespace bw
