#pragma once

#include "game/session/records/building_stats.h"

#include <string>
#include <vector>

namespace bw {

/// One line of the summary's lists: a label as shown, and its value.
struct SummaryLine {
    std::string label, value;
};

/// "hh:mm:ss", each part of two digits at least; hours never wrap.
std::string FormatTime(int seconds);
/// Two digits for a number below ten.
std::string NiceTimeUnitFormat(int value);

/// What a site earned, step by step, as the pay rows show it.
std::vector<SummaryLine> PayLines(const BuildingStats& stats);
/// The sum of the pay rows, in whole coins.
long long PayTotal(const BuildingStats& stats);
/// The site's figures in the summary's order: only the amounts worth a line, and a heading line before each list.
std::vector<SummaryLine> StatsLines(const BuildingStats& stats);

} // namespace bw
