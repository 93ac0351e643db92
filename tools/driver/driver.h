#pragma once

#include "driver/command_line.h"
#include "driver/hands.h"
#include "engine/core/geometry.h"
#include "engine/engine.h"
#include "engine/render/renderer.h"

#include <functional>
#include <memory>
#include <optional>

namespace bw {
class Application;
} // namespace bw

namespace bw::driver {

/// Runs the real game with no window, as fast as it can, from the boot scene on. Failures throw a `CommandError`.
class Driver {
public:
    struct Settings {
        std::string dataDir{};
        std::uint64_t seed = 1;
        int width = 1280, height = 720;
        DateTime date = DateTime::From({2026, 7, 1, 12});
        bool scriptedServices = false;
    };
    struct TickStats {
        int ticks = 0;
        float median = 0, p99 = 0, max = 0; ///< Milliseconds.
    };

    Hands hands{*this};
    int shortcuts = 0;            ///< How often the game has been set up by anything but input.
    std::optional<Pose> heldView; ///< Where screenshots are taken from, in place of the game's camera.

    explicit Driver(Settings settings);
    ~Driver();

    void Tick(int count = 1);
    void Wait(float seconds);
    /// False when the time runs out first.
    bool WaitUntil(const std::function<bool()>& condition, float seconds);
    /// Fails with "timed out waiting for `what`".
    void Await(std::string_view what, const std::function<bool()>& condition, float seconds = 30);
    /// Quits without saving, and starts again on the same data folder a minute later.
    void Restart();

    FrameStats Screenshot(const std::string& file);
    /// Draws a picture and keeps none.
    FrameStats Draw();
    /// Waits, and answers what was heard as left and right samples in turn.
    std::vector<std::int16_t> Record(float seconds);
    /// Since the last call.
    TickStats TakeTickStats();
    /// The milliseconds of each tick since the last take, in order, of the processor's time on the game's thread; takes
    /// them.
    std::vector<float> TakeTickTimes() { return std::exchange(tickMilliseconds_, {}); }
    /// Callbacks that have failed since the driver began.
    int errors() const;

private:
    void Start();

    Settings settings_;
    int failuresBefore_;
    std::unique_ptr<Application> application_;
    std::unique_ptr<Renderer> renderer_;
    std::vector<float> tickMilliseconds_;
};

} // namespace bw::driver
