/*
 * Plays the game services from a script, with saved games held in memory. Each request is recorded
 * at once, and its effect and reply happen together in a later tick, so `Never` leaves both out.
 * Replies read the scripted friends, scores and slots when they run, not when the call is made.
 */
#include "engine/platform/services/scripted_providers.h"

#include <fmt/format.h>

namespace bw {

// `Never` would also map to an error here, but `Answer` drops those replies before they ask for a
// status.
GameServicesProvider::Status ScriptedGameServices::StatusOf(Outcome outcome) {
    if (outcome == Outcome::Succeed) return Status::Success;
    return outcome == Outcome::Cancel ? Status::UserClosedUI : Status::InternalError;
}

void ScriptedGameServices::Authenticate(Reply<bool> success) {
    const Outcome outcome = Record("Authenticate");
    Answer(outcome, [this, outcome, success] {
        // A failed or cancelled attempt also clears the flag, even if an earlier one had set it.
        isAuthenticated = outcome == Outcome::Succeed;
        success(isAuthenticated);
    });
}

void ScriptedGameServices::ReportScore(std::string_view leaderboard, std::int64_t value) {
    // There is no reply, so only `Fail` shows, as an exception within the call. The record reads,
    // for example, "ReportScore boss 120".
    ThrowIfFailing(Record("ReportScore", fmt::format("{} {}", leaderboard, value)), "The score");
}

void ScriptedGameServices::LoadFriends(Reply<bool, std::vector<Friend>> reply) {
    const Outcome outcome = Record("LoadFriends");
    Answer(outcome, [this, outcome, reply] {
        if (outcome == Outcome::Succeed) reply(true, friends);
        else reply(false, {});
    });
}

void ScriptedGameServices::LoadFriendScores(std::string_view leaderboard, Reply<bool, std::vector<Score>> reply) {
    const Outcome outcome = Record("LoadFriendScores", leaderboard);
    Answer(outcome, [this, outcome, reply] {
        // The leaderboard goes into the record alone: the same scores answer for each one.
        if (outcome == Outcome::Succeed) reply(true, friendScores);
        else reply(false, {});
    });
}

void ScriptedGameServices::ChooseSlot(const ChooserOptions& options, Reply<Status, std::string> slot) {
    const Outcome outcome = Record("ChooseSlot", options.title);
    Answer(outcome, [this, outcome, slot] { slot(StatusOf(outcome), outcome == Outcome::Succeed ? chosenSlot : ""); });
}

void ScriptedGameServices::OpenSlot(const std::string& slot, Reply<Status> status) {
    const Outcome outcome = Record("OpenSlot", slot);
    // The stored slots are not consulted, so opening an unknown name succeeds and creates no
    // entry.
    Answer(outcome, [outcome, status] { status(StatusOf(outcome)); });
}

void ScriptedGameServices::CommitSlot(const std::string& slot, const SlotUpdate& update, Reply<Status> status) {
    const Outcome outcome = Record("CommitSlot", slot);
    // The slot's name and update are captured as copies, since the caller's objects may be gone by
    // the time the task runs. The update is stored before the reply, so a read requested from
    // within it finds the new data.
    Answer(outcome, [this, outcome, status, slot, update] {
        if (outcome == Outcome::Succeed) slots[slot] = update;
        status(StatusOf(outcome));
    });
}

void ScriptedGameServices::ReadSlot(const std::string& slot, Reply<Status, Bytes> data) {
    const Outcome outcome = Record("ReadSlot", slot);
    Answer(outcome, [this, outcome, slot, data] {
        const SlotUpdate* stored = slots.Find(slot);
        // Success needs a stored slot as well: reading a name that was never committed or filled
        // in gives `InternalError`, even when the outcome is `Succeed`.
        if (outcome == Outcome::Succeed && stored) data(Status::Success, stored->data);
        else data(outcome == Outcome::Succeed ? Status::InternalError : StatusOf(outcome), {});
    });
}

} // namespace bw
