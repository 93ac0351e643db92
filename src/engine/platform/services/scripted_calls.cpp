/*
 * Keeps the record of calls and picks the outcome of each. A provider first calls `Record`, then
 * hands the outcome it got to `Answer` or `ThrowIfFailing`.
 */
#include "engine/platform/services/scripted_calls.h"

#include "engine/core/main_thread.h"

#include <fmt/format.h>

namespace bw {
namespace {

// Gives the text before the first blank, or all of it if there is none. Comparing whole names
// keeps "Load" from matching "LoadFriends".
std::string_view NameOf(std::string_view call) { return call.substr(0, call.find(' ')); }

} // namespace

int ScriptedCalls::CountOf(std::string_view name) const { return Count(CallsOf(name)); }

std::vector<std::string> ScriptedCalls::CallsOf(std::string_view name) const {
    std::vector<std::string> found;
    for (const std::string& call : calls)
        if (NameOf(call) == name) found.push_back(call);
    return found;
}

Outcome ScriptedCalls::Record(std::string_view name, std::string_view arguments) {
    // Noted before the outcome is known, so refused and unanswered calls count too.
    calls.push_back(arguments.empty() ? std::string(name) : fmt::format("{} {}", name, arguments));
    return outcomes.Get(std::string(name), outcome);
}

void ScriptedCalls::Answer(Outcome outcome, std::function<void()> reply) {
    if (outcome != Outcome::Never) MainThread::Post(std::move(reply));
}

void ScriptedCalls::ThrowIfFailing(Outcome outcome, std::string_view name) {
    // `Cancel` and `Never` pass without a throw.
    if (outcome == Outcome::Fail) throw ServiceError(fmt::format("{} was refused", name));
}

} // namespace bw
