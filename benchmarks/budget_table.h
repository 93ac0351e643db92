#pragma once

#include <benchmark/benchmark.h>

#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

namespace bw::bench {

/// What a figure may be: a speed has a floor, a cost a ceiling; a figure with neither is shown for reference.
enum class Bound { AtLeast, AtMost, None };

/// One line of the table: which measurement and which of its counters, and what the game allows it.
struct Budget {
    std::string figure;       ///< As a reader of the table knows it.
    std::string benchmark;    ///< The start of the measurement's name.
    std::string_view counter; ///< One of its counters, or empty for the wall time of one iteration in ms.
    Bound bound = Bound::None;
    double limit = 0;
};

/// The budgets of the whole game, in the order in which the table shows them.
const std::vector<Budget>& Budgets();

/// Shows the measurements on the console as they finish, as usual, and keeps them for the table at the end.
class BudgetReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override;

    /// A Markdown table of every budget with its figure, and whether it was met; a measurement that did not run or
    /// failed shows as such. True when every budget that ran was met.
    bool WriteTable(std::ostream& out) const;

private:
    std::vector<Run> runs_;
};

} // namespace bw::bench
