/*
 * Turns a site's record into the text lines and the pay total of the summary. The pay rows and
 * their total walk the same income entries, so the two agree. The functions keep no state and only
 * read the record, which makes the order of calls free.
 */
#include "game/ui/projects/summary/summary_figures.h"

#include "engine/platform/localization.h"

#include <cmath>
#include <fmt/format.h>

namespace bw {
namespace {

constexpr int kSecondsInHour = 3600, kSecondsInMinute = 60;
/// The sites count dirt in thousandths of a tonne.
constexpr double kDirtUnitsInTonne = 1000;
/// Amounts up to this are noise of the simulation, not work done.
constexpr float kSmallestShownAmount = 1;

std::string Heading(std::string_view term) { return Localization::Translate(term) + ": "; }

void AddAmount(std::vector<SummaryLine>& lines, std::string_view term, float amount, double divisor,
               std::string_view unit) {
    // The raw amount is tested before the division: 500 units of dirt pass and read "0.50 t",
    // while an amount of exactly 1 is dropped.
    if (std::abs(amount) <= kSmallestShownAmount) return;
    lines.push_back({Heading(term), fmt::format("{:.2f}{}", amount / divisor, unit)});
}

} // namespace

std::string NiceTimeUnitFormat(int value) { return fmt::format("{:02}", value); }

// 3725 seconds give 1 hour, 125 / 60 = 2 minutes and 5 seconds: "01:02:05". 360000 seconds give
// "100:00:00".
std::string FormatTime(int seconds) {
    return fmt::format("{}:{}:{}", NiceTimeUnitFormat(seconds / kSecondsInHour),
                       NiceTimeUnitFormat(seconds % kSecondsInHour / kSecondsInMinute),
                       NiceTimeUnitFormat(seconds % kSecondsInMinute));
}

std::vector<SummaryLine> PayLines(const BuildingStats& stats) {
    std::vector<SummaryLine> lines;
    for (const auto& [task, coins] : stats.tasksIncome)
        lines.push_back({Localization::TranslateName("CONSTRUCTION_TASK_", task), std::to_string(coins)});
    return lines;
}

long long PayTotal(const BuildingStats& stats) {
    long long total = 0;
    for (const auto& [task, coins] : stats.tasksIncome) total += coins;
    return total;
}

std::vector<SummaryLine> StatsLines(const BuildingStats& stats) {
    std::vector<SummaryLine> lines;
    AddAmount(lines, "DIRT_DUG", stats.dirtDug, kDirtUnitsInTonne, " t");
    AddAmount(lines, "CEMENT_USED", stats.cementUsed, 1, " l");
    // Time has no threshold, so this line is there even for a site with no time spent.
    lines.push_back({Heading("TIME_SPENT"), FormatTime(stats.timeSpent)});
    AddAmount(lines, "DIRT_ROLLED", stats.dirtRolled, kDirtUnitsInTonne, " t");
    if (!stats.productsDelivered.empty()) {
        // The empty value marks a heading. The names below it go in as recorded, without the
        // translation that the heading gets.
        lines.push_back({Heading("PRODUCTS_DELIVERED"), ""});
        for (const auto& [product, count] : stats.productsDelivered) lines.push_back({product, std::to_string(count)});
    }
    if (!stats.moneySpent.empty()) {
        lines.push_back({Heading("MONEY_SPENT"), ""});
        for (const auto& [item, coins] : stats.moneySpent) lines.push_back({item, fmt::format("{} $", coins)});
    }
    return lines;
}

} // namespace bw
