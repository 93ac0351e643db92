#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace bw {

/// A calendar moment in no particular zone, counted in units of 100 ns from the start of the year 1.
struct DateTime {
    static constexpr std::int64_t kTicksPerSecond = 10'000'000;

    struct Fields {
        int year = 1, month = 1, day = 1;
        int hour = 0, minute = 0, second = 0;
    };

    std::int64_t ticks = 0;

    static DateTime From(Fields fields);
    /// Reads "2026-07-01T12:00:00".
    static std::optional<DateTime> ParseIso(std::string_view text);

    Fields Split() const;
    std::string ToIso() const;
    DateTime PlusSeconds(double seconds) const { return {ticks + std::int64_t(seconds * kTicksPerSecond)}; }
    double SecondsSince(DateTime earlier) const { return double(ticks - earlier.ticks) / kTicksPerSecond; }

    // The defaulted comparison compares with a literal 0 inside, which the nullptr check takes for a pointer.
    auto operator<=>(const DateTime&) const = default; // NOLINT(modernize-use-nullptr)
};

/// The wall clock: the machine's own, unless the application has been given a date.
class Clock {
public:
    static DateTime Local();
    static DateTime Utc();

    /// From now on the clock starts at `now`, in the zone UTC, and moves with the ticks.
    static void Simulate(DateTime now);
};

} // namespace bw
