/*
 * Turns a saved-game slot into a file and back. Writing puts four lines of text before the raw
 * bytes; reading takes those four lines off again and treats the remainder as data. Reading one
 * slot and listing them all go through the same loading step, which turns a missing, foreign or
 * unreadable file into no result, while a failed write reaches the caller as an exception.
 */
#include "engine/platform/services/local_slot_file.h"

#include "engine/core/log.h"

#include <charconv>
#include <optional>

namespace bw::LocalSlotFile {
namespace {

// Compared as a whole line, so changing it makes the slots already on disk unreadable.
constexpr std::string_view kMark = "BRACKWOLD-SLOT 1";
constexpr std::string_view kExtension = ".slot";

struct Parsed {
    ServiceScreens::Slot slot;
    std::int64_t playedTicks = 0;
    Bytes data;
};

std::string PathOf(std::string_view folder, std::string_view name) {
    return fmt::format("{}/{}{}", folder, name, kExtension);
}

/// Splits off the text up to the next line break.
std::optional<std::string_view> TakeLine(std::string_view& text) {
    // Without a line break nothing is taken and `text` stays as it was, so a further call fails
    // too.
    const std::size_t end = text.find('\n');
    if (end == std::string_view::npos) return std::nullopt;
    const std::string_view line = text.substr(0, end);
    text.remove_prefix(end + 1);
    return line;
}

// The whole text must be a number: "12x", an empty line and a value beyond 64 bits all give none.
std::optional<std::int64_t> ReadNumber(std::string_view text) {
    std::int64_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return number;
}

std::optional<Parsed> Parse(std::string_view name, const Bytes& file) {
    std::string_view rest(reinterpret_cast<const char*>(file.data()), file.size());
    // The lines are taken in the order in which `Write` puts them. If one is missing, those after
    // it are missing as well, so testing the last covers all four.
    const auto mark = TakeLine(rest), saved = TakeLine(rest), played = TakeLine(rest), description = TakeLine(rest);
    if (!description || *mark != kMark) return std::nullopt;
    const auto savedTicks = ReadNumber(*saved), playedTicks = ReadNumber(*played);
    if (!savedTicks || !playedTicks) return std::nullopt;
    // What is left after the fourth line is the data, which may therefore contain line breaks
    // itself. The copies are needed because the views point into `file`.
    return Parsed{{std::string(name), std::string(*description), DateTime{*savedTicks}},
                  *playedTicks,
                  Bytes(rest.begin(), rest.end())};
}

std::optional<Parsed> Load(std::string_view folder, std::string_view name) {
    const std::string path = PathOf(folder, name);
    try {
        if (!Files::Exists(path)) return std::nullopt;
        return Parse(name, Files::Read(path));
    } catch (const FileError& error) {
        // Only a file error is logged; an absent file or a wrong header gives none silently.
        Log::Warning("The saved game {} cannot be read: {}", name, error.what());
        return std::nullopt;
    }
}

} // namespace

void Write(std::string_view folder, std::string_view name, const GameServicesProvider::SlotUpdate& update,
           DateTime savedAt) {
    std::string description = update.description;
    // A line break in the description would end the header early and push the rest of the text
    // into the data.
    std::replace(description.begin(), description.end(), '\n', ' ');
    std::string header = fmt::format("{}\n{}\n{}\n{}\n", kMark, savedAt.ticks, update.playedTicks, description);
    Bytes file(header.begin(), header.end());
    file.insert(file.end(), update.data.begin(), update.data.end());
    Files::MakeFolder(folder);
    Files::Replace(PathOf(folder, name), file);
}

std::optional<Bytes> ReadData(std::string_view folder, std::string_view name) {
    auto parsed = Load(folder, name);
    if (!parsed) return std::nullopt;
    // A slot saved without data gives empty bytes, which differs from none.
    return std::move(parsed->data);
}

std::vector<ServiceScreens::Slot> ListNewestFirst(std::string_view folder) {
    std::vector<ServiceScreens::Slot> slots;
    for (const std::string& file : Files::List(folder)) {
        if (!file.ends_with(kExtension)) continue;
        // Cuts the extension off to get the name back: "a1.slot" has 7 characters, less 5 leaves
        // "a1".
        if (auto parsed = Load(folder, std::string_view(file).substr(0, file.size() - kExtension.size())))
            slots.push_back(std::move(parsed->slot));
    }
    // Slots saved at the same time keep the order in which the folder listed them.
    std::stable_sort(slots.begin(), slots.end(), [](const auto& a, const auto& b) { return a.savedAt > b.savedAt; });
    return slots;
}

} // namespace bw::LocalSlotFile
