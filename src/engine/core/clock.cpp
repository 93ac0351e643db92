/*
 * Converts between tick counts, calendar fields and ISO text, and tells the present time. The
 * standard calendar types do the date arithmetic, counted from `kYearOne`. Once Simulate has
 * stored a start, Utc and Local both return that start plus the running time, and the machine's
 * clock and zone are no longer consulted.
 */
#include "engine/core/clock.h"

#include "engine/core/per_app.h"
#include "engine/core/time.h"

#include <fmt/core.h>

#include <chrono>
#include <cstdio>
#include <ctime>

namespace bw {
namespace {

namespace chrono = std::chrono;
using Ticks = chrono::duration<std::int64_t, std::ratio<1, DateTime::kTicksPerSecond>>;

constexpr chrono::sys_days kYearOne = chrono::year(1) / 1 / 1;

chrono::year_month_day DateOf(DateTime::Fields fields) { return chrono::year(fields.year) / fields.month / fields.day; }

/// What a simulated clock would have read before the first tick.
AppStatic<std::optional<DateTime>> simulatedStart;

} // namespace

DateTime DateTime::From(Fields fields) {
    const Ticks elapsed = chrono::sys_days(DateOf(fields)) - kYearOne + chrono::hours(fields.hour) +
                          chrono::minutes(fields.minute) + chrono::seconds(fields.second);
    return {elapsed.count()};
}

std::optional<DateTime> DateTime::ParseIso(std::string_view text) {
    Fields f;
    const int read = std::sscanf(std::string(text).c_str(), "%4d-%2d-%2dT%2d:%2d:%2d", &f.year, &f.month, &f.day,
                                 &f.hour, &f.minute, &f.second);
    // An impossible date such as 30 February is refused before From turns it into days.
    if (read != 6 || f.year < 1 || !DateOf(f).ok()) return std::nullopt;
    const DateTime moment = From(f);
    // Writing it back catches an hour of 25 and anything after the seconds alike.
    return moment.ToIso() == text ? std::optional(moment) : std::nullopt;
}

DateTime::Fields DateTime::Split() const {
    // Rounding down, not towards zero, keeps the time of day from going negative: tick -1 is
    // 23:59:59 on the day before.
    const auto days = chrono::floor<chrono::days>(Ticks(ticks));
    const chrono::year_month_day date = kYearOne + days;
    const chrono::hh_mm_ss time(Ticks(ticks) - days);
    return {int(date.year()),          int(unsigned(date.month())), int(unsigned(date.day())),
            int(time.hours().count()), int(time.minutes().count()), int(time.seconds().count())};
}

std::string DateTime::ToIso() const {
    const Fields f = Split();
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", f.year, f.month, f.day, f.hour, f.minute, f.second);
}

DateTime Clock::Utc() {
    if (*simulatedStart) return (*simulatedStart)->PlusSeconds(Time::PreciseReal());
    return {(chrono::floor<Ticks>(chrono::system_clock::now()) - kYearOne).count()};
}

DateTime Clock::Local() {
    if (*simulatedStart) return Utc();
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // The offset is in seconds east of UTC and includes summer time, so one hour ahead adds 3,600.
    return Utc().PlusSeconds(double(local.tm_gmtoff));
}

// The time already run is taken off because Utc adds it back: 40 s in, a `now` of 12:00:00 is
// stored as 11:59:20 and reads 12:00:00 at once.
void Clock::Simulate(DateTime now) { *simulatedStart = now.PlusSeconds(-Time::PreciseReal()); }

} // namespace bw
