#pragma once

#include <cstdint>

namespace bw {

/// The game's time. A tick has a fixed length and holds exactly one physics step.
class Time {
public:
    static constexpr int kTicksPerSecond = 60;
    static constexpr float kTick = 1.0f / kTicksPerSecond; ///< Seconds; the frame time that ignores the time scale.

    /// Game seconds in this tick, for frames and physics steps alike. Zero while time is stopped.
    static float Delta() { return state_.delta; }
    /// Game seconds since the application began.
    static float Now() { return float(state_.now); }
    static double PreciseNow() { return state_.now; }
    /// Seconds of ticks since the application began, whatever the time scale.
    static float Real() { return float(PreciseReal()); }
    static double PreciseReal() { return double(state_.frame) / kTicksPerSecond; }
    /// The number of the current tick. The first is 1.
    static std::int64_t Frame() { return state_.frame; }

    /// Whether game time, or real time, has come to a moment in seconds. Ticks summed up fall a little short of the
    /// whole multiples of a tick, and a wait of 0.1 s as a float is a little more; neither may cost a tick.
    static bool HasReached(double moment) { return state_.now + kRounding >= moment; }
    static bool HasReachedReal(double moment) { return PreciseReal() + kRounding >= moment; }

    static float Scale() { return state_.scale; }
    /// Takes effect with the next tick.
    static void SetScale(float scale) { state_.scale = scale; }

private:
    friend class Engine;

    struct State {
        std::int64_t frame;
        double now;
        float delta;
        float scale;
    };
    static constexpr State kAtStart{0, 0, kTick, 1};
    static constexpr double kRounding = 1e-5; ///< Seconds; far less than a tick.

    static void Reset() { state_ = kAtStart; }
    static void Advance() {
        ++state_.frame;
        state_.delta = kTick * state_.scale;
        state_.now += double(state_.scale) / kTicksPerSecond;
    }

    static constinit inline State state_ = kAtStart;
};

} // namespace bw
