#include "engine/platform/device.h"

#include <fmt/core.h>

// The dates that the game shows and keeps in its records, the same in every language.
namespace bw {

std::string ShortDateText(DateTime moment) {
    const DateTime::Fields f = moment.Split();
    return fmt::format("{:04}-{:02}-{:02}", f.year, f.month, f.day);
}

std::string ShortTimeText(DateTime moment) {
    const DateTime::Fields f = moment.Split();
    return fmt::format("{:02}:{:02}", f.hour, f.minute);
}

std::string LocalDateText(DateTime moment) {
    const DateTime::Fields f = moment.Split();
    return fmt::format("{} {:02}:{:02}:{:02}", ShortDateText(moment), f.hour, f.minute, f.second);
}

std::optional<DateTime> ParseLocalDateText(std::string_view text) {
    // The ISO form differs only in its separator, and its reader checks the calendar.
    constexpr std::size_t kSeparator = 10;
    if (text.size() <= kSeparator || text[kSeparator] != ' ') return std::nullopt;
    std::string iso(text);
    iso[kSeparator] = 'T';
    return DateTime::ParseIso(iso);
}

} // namespace bw
