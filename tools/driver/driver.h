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
        /// Every so many ticks a digest of every body's pose goes to the log at debug level, so that two runs of a play
        /// can be compared line by line to find the first tick at which they part; 0 for none.
        int digestEvery = 0;
        /// The digest also names each body with its pose, to tell which one parted first.
        bool digestBodies = false;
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
    /// The digests of every body's pose that were logged, in order, one each `Settings::digestEvery` ticks.
    const std::vector<std::uint64_t>& digests() const { return digests_; }

private:
    void Start();
    void LogDigest();

    Settings settings_;
    int failuresBefore_;
    std::unique_ptr<Application> application_;
    std::unique_ptr<Renderer> renderer_;
    std::vector<float> tickMilliseconds_;
    long ticks_ = 0; ///< Since the driver began, across restarts, counted while digests are taken.
    std::vector<std::uint64_t> digests_;
};

} // namespace bw::driver
