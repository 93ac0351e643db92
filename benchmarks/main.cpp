// Runs the measurements as the library's usual options select them, then prints one table of every figure against its
// budget. `--table FILE` writes the table to that file too.
#include "budget_table.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string_view>

namespace {

/// Takes `--table FILE` out of the arguments before the library reads them.
std::optional<std::string> TakeTablePath(int& argc, char** argv) {
    std::optional<std::string> path;
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        if (std::string_view(argv[i]) == "--table" && i + 1 < argc) path = argv[++i];
        else argv[kept++] = argv[i];
    }
    argc = kept;
    return path;
}

} // namespace

int main(int argc, char** argv) {
    // The measurements that draw ask software GL for the version of GL ES that the game needs.
    setenv("MESA_GLES_VERSION_OVERRIDE", "3.0", 0);
    const std::optional<std::string> tablePath = TakeTablePath(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
    bw::bench::BudgetReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    std::ostringstream table;
    const bool allMet = reporter.WriteTable(table);
    std::cout << '\n' << table.str();
    if (tablePath) std::ofstream(*tablePath) << table.str();
    return allMet ? 0 : 1;
}
