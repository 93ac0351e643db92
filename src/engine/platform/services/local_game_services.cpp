/*
 * Provides the game services from files on the device: best scores go into one text file, and
 * saved games go through `LocalSlotFile`. File work is done within the call, while answers are
 * posted to the main thread and not given inside it. The exception is `ChooseSlot` with a screen,
 * which hands the reply to that screen. The scores are read afresh from the file each time, and
 * none are kept in memory.
 */
#include "engine/platform/services/local_game_services.h"

#include "engine/core/log.h"
#include "engine/core/main_thread.h"
#include "engine/platform/services/local_slot_file.h"
#include "engine/platform/services/service_screens.h"
#include "engine/platform/services/services.h"

#include <charconv>

namespace bw {
namespace {

constexpr std::string_view kScoresFile = "Leaderboards.txt";

/// One line a leaderboard: its best value, a blank, and its id.
OrderedMap<std::string, std::int64_t> ReadScores() {
    OrderedMap<std::string, std::int64_t> scores;
    if (!Files::Exists(kScoresFile)) return scores;
    const Bytes file = Files::Read(kScoresFile);
    const std::string_view text(reinterpret_cast<const char*>(file.data()), file.size());
    for (std::size_t start = 0; start < text.size();) {
        // The last line may lack its line break; `end` is then the end of the text, and the step
        // past it ends the loop.
        const std::size_t end = std::min(text.find('\n', start), text.size());
        const std::string_view line = text.substr(start, end - start);
        // Only the first blank divides, so an id may hold blanks: `1200 Harbour Run` is 1200 for
        // "Harbour Run". A line without a blank or a leading number is skipped.
        const std::size_t blank = line.find(' ');
        std::int64_t value = 0;
        if (blank != std::string_view::npos &&
            std::from_chars(line.data(), line.data() + blank, value).ec == std::errc{})
            scores[std::string(line.substr(blank + 1))] = value;
        start = end + 1;
    }
    return scores;
}

void WriteScores(const OrderedMap<std::string, std::int64_t>& scores) {
    std::string text;
    for (const auto& [leaderboard, value] : scores) text += fmt::format("{} {}\n", value, leaderboard);
    Files::Replace(kScoresFile, {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
}

} // namespace

void LocalGameServices::Authenticate(Reply<bool> success) {
    MainThread::Post([this, success] {
        // Stays false until the posted call runs, which uses `this`: the object must still exist
        // then.
        isAuthenticated = true;
        success(true);
    });
}

void LocalGameServices::ReportScore(std::string_view leaderboard, std::int64_t value) {
    // A leaderboard id never becomes a file name, and a line break in one would split its line.
    if (leaderboard.empty() || leaderboard.find('\n') != std::string_view::npos) return;
    try {
        auto scores = ReadScores();
        const std::string key(leaderboard);
        // Only a higher value is stored: with a best of 500, a report of 500 writes nothing and
        // 501 does.
        if (const std::int64_t* best = scores.Find(key); best && *best >= value) return;
        scores[key] = value;
        WriteScores(scores);
    } catch (const FileError& error) {
        throw ServiceError(error.what());
    }
}

void LocalGameServices::ShowLeaderboards() {
    ServiceScreens* screens = Services::Screens();
    if (!screens) return;
    std::vector<ServiceScreens::Score> shown;
    for (const auto& [leaderboard, value] : ReadScores()) shown.push_back({leaderboard, value});
    screens->ShowLeaderboard(std::move(shown));
}

void LocalGameServices::LoadFriends(Reply<bool, std::vector<Friend>> friends) {
    // Having no friends is a success with an empty list, not a failure.
    MainThread::Post([friends] { friends(true, {}); });
}

void LocalGameServices::LoadFriendScores(std::string_view /*leaderboard*/, Reply<bool, std::vector<Score>> scores) {
    MainThread::Post([scores] { scores(true, {}); });
}

void LocalGameServices::ChooseSlot(const ChooserOptions& options, Reply<Status, std::string> slot) {
    ServiceScreens* screens = Services::Screens();
    if (!screens) {
        Log::Warning("There is no screen on which to choose a saved game");
        // Answered as if the player had closed the chooser, so the caller is not left waiting.
        MainThread::Post([slot] { slot(Status::UserClosedUI, {}); });
        return;
    }
    screens->ChooseSlot(options, LocalSlotFile::ListNewestFirst(kSlotFolder), slot);
}

bool LocalGameServices::IsSlotName(std::string_view name) {
    constexpr auto isAsciiLetterOrDigit = [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    };
    // Excludes dots, slashes and blanks: "Slot1" passes, "slot 1" and "../a" do not.
    return !name.empty() && std::all_of(name.begin(), name.end(), isAsciiLetterOrDigit);
}

void LocalGameServices::OpenSlot(const std::string& slot, Reply<Status> status) {
    // Decided now, because `slot` is a reference that may be gone when the answer runs. Only the
    // name is checked, not whether anything is stored under it.
    const Status opened = IsSlotName(slot) ? Status::Success : Status::BadInputError;
    MainThread::Post([status, opened] { status(opened); });
}

void LocalGameServices::CommitSlot(const std::string& slot, const SlotUpdate& update, Reply<Status> status) {
    // Stands unless the name passes; the write then ends in `Success` or `InternalError`.
    Status written = Status::BadInputError;
    if (IsSlotName(slot)) try {
            LocalSlotFile::Write(kSlotFolder, slot, update, Clock::Local());
            written = Status::Success;
        } catch (const FileError& error) {
            Log::Error("The saved game could not be written: {}", error.what());
            written = Status::InternalError;
        }
    MainThread::Post([status, written] { status(written); });
}

void LocalGameServices::ReadSlot(const std::string& slot, Reply<Status, Bytes> data) {
    // Stays empty for a bad name as well as when `ReadData` gives nothing, so both answer
    // `InternalError`.
    std::optional<Bytes> read;
    if (IsSlotName(slot)) read = LocalSlotFile::ReadData(kSlotFolder, slot);
    MainThread::Post([data, read = std::move(read)] {
        if (read) data(Status::Success, *read);
        else data(Status::InternalError, {});
    });
}

} // namespace bw
