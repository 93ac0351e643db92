/*
 * Runs a benchmark step by sending text commands to the game's driver and checks how fast the game
 * ticked meanwhile. For each iteration PlayStep builds a new Driver over a new temporary folder,
 * and Run feeds it the set-up commands line by line. Only then does it start noting the frames of
 * saves, clear the tick log and time the play commands. WorkTicks matches the log with those
 * frames and sums up the ticks that remain. The last iteration's figures become the counters and
 * are held against the two budgets.
 */
#include "played_step.h"

#include "driver/commands.h"
#include "driver/driver.h"
#include "engine/core/time.h"
#include "game/session/events/events_manager.h"
#include "support/temp_folder.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>

namespace bw::driver {
namespace {

constexpr double kLeastSpeedUp = 15;
constexpr float kMostTickMs = 4;

void Run(Driver& driver, std::string_view commands) {
    for (std::size_t from = 0; from < commands.size();) {
        // Without a further newline find gives npos, which min cuts to the size, so the last
        // command needs no newline: "a\nb" yields end 1, then end 3, and from = 4 stops the loop.
        const std::size_t end = std::min(commands.find('\n', from), commands.size());
        const Answer answer = Execute(driver, commands.substr(from, end - from));
        if (!answer.ok) throw std::runtime_error(answer.json);
        from = end + 1;
    }
}

struct Ticks {
    double gameSeconds = 0;
    float median = 0, p99 = 0, most = 0; ///< Milliseconds.
};

/// The game saves every minute and at each step's end; those ticks are left out.
Ticks WorkTicks(const std::vector<float>& times, std::int64_t firstFrame, const std::vector<std::int64_t>& saves) {
    std::vector<float> work;
    for (std::size_t i = 0; i < times.size(); ++i) {
        const std::int64_t frame = firstFrame + std::int64_t(i);
        // A save drops its own frame and both neighbours: one at frame 100 removes 99, 100 and
        // 101.
        const auto nearTheSave = [frame](std::int64_t save) { return std::abs(save - frame) <= 1; };
        if (std::ranges::none_of(saves, nearTheSave)) work.push_back(times[i]);
    }
    // With no tick left even gameSeconds is 0, so the step counts as too slow instead of passing
    // unmeasured.
    if (work.empty()) return {};
    std::ranges::sort(work);
    // The game seconds count the dropped ticks too, because the wall time they are divided by
    // includes the saves. Of 200 sorted ticks the median is index 100 and p99 index 198.
    return {double(times.size()) / Time::kTicksPerSecond, work[work.size() / 2], work[work.size() * 99 / 100],
            work.back()};
}

} // namespace

void PlayStep(benchmark::State& state, const PlayedStep& step) {
    double speedUp = 0;
    Ticks ticks;
    for ([[maybe_unused]] auto _ : state) {
        const TempFolder dataDir;
        Driver driver({.dataDir = dataDir.path()});
        Run(driver, step.setUp);
        std::vector<std::int64_t> saves;
        EventsManager::OnGameSaved.Add([&saves] { saves.push_back(Time::Frame()); });
        // Throws away the set-up's tick times, so that index 0 of the next log belongs to
        // firstFrame. A tick between these two lines would shift every frame number in WorkTicks.
        driver.TakeTickTimes();
        const std::int64_t firstFrame = Time::Frame();
        const auto start = std::chrono::steady_clock::now();
        const Answer answer = Execute(driver, step.play);
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        ticks = WorkTicks(driver.TakeTickTimes(), firstFrame, saves);
        if (!answer.ok) {
            state.SkipWithError(answer.json.c_str());
            return;
        }
        speedUp = ticks.gameSeconds / wall;
    }
    state.counters["x real time"] = speedUp;
    state.counters["median tick ms"] = ticks.median;
    state.counters["p99 tick ms"] = ticks.p99;
    state.counters["max tick ms"] = ticks.most;
    const std::string figures = fmt::format("{:.0f} x real time, ticks of {:.2f} ms median, {:.2f} p99, {:.2f} at most",
                                            speedUp, ticks.median, ticks.p99, ticks.most);
    // Speed is judged first, so a step that misses both budgets reports only the speed; the
    // message carries all the figures either way.
    if (speedUp < kLeastSpeedUp)
        state.SkipWithError(fmt::format("{} runs slower than its budget: {}", step.what, figures).c_str());
    else if (ticks.most > kMostTickMs)
        state.SkipWithError(fmt::format("a tick of {} took longer than its budget: {}", step.what, figures).c_str());
}

} // namespace bw::driver
