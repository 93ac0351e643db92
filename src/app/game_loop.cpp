#include "app/game_loop.h"

#include "engine/audio/audio_output.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/platform/screen.h"

#include <chrono>
#include <thread>

namespace bw {
namespace {

/// Says how many ticks each picture owes to real time.
class Pacer {
public:
    /// Sleeps until at least one is due.
    int TicksDue() {
        // A display that runs at the tick rate jitters around it. Without some slack it would get 0 and 2 in turn.
        constexpr auto kSlack = kTick / 4;
        std::this_thread::sleep_until(next_ - kSlack);
        const auto now = Stopwatch::now();
        const int due = 1 + int((now - next_) / kTick);
        // After a long load, or on a machine that cannot keep up, the lost time is let go.
        next_ = due > kMostTicksAPicture ? now + kTick : next_ + due * kTick;
        return std::min(due, kMostTicksAPicture);
    }

private:
    using Stopwatch = std::chrono::steady_clock;
    static constexpr auto kTick = std::chrono::nanoseconds(std::chrono::seconds(1)) / Time::kTicksPerSecond;
    static constexpr int kMostTicksAPicture = 8;

    Stopwatch::time_point next_ = Stopwatch::now();
};

} // namespace

void PlayInWindow(const Window::Settings& windowSettings, const Application::Settings& settings) {
    Window window(windowSettings);
    Renderer renderer(window);
    Application game(settings);
    const std::unique_ptr<AudioOutput> speakers = AudioOutput::OpenSpeakers();
    Input::OpenDevices();

    for (Pacer pacer;;) {
        const int ticks = pacer.TicksDue();
        if (!Window::PumpEvents(Input::Feed)) return;
        Screen::SetSize(window.width(), window.height());
        for (int i = 0; i < ticks; ++i) game.Tick();
        if (speakers) speakers->Update();
        Application::Draw(renderer);
        window.Present();
    }
}

} // namespace bw
