#pragma once

#include "driver/driver.h"

#include <functional>
#include <span>
#include <string_view>

/// Random input for a long time, watching for what must never happen: a failed callback, a pose that is not finite or a
/// text that is missing.
namespace bw::driver::soak {

/// A situation to begin from, set up by the driver's shortcuts: "town", "dig", "slab", "crane", "delivery", "menus".
struct Start {
    std::string_view name;
    void (*setUp)(Driver& driver);
};
std::span<const Start> Starts();
/// Fails with the names that there are.
const Start& StartNamed(std::string_view name);

/// How the game stands at a moment of the soak.
struct Sample {
    double seconds;    ///< Of game time since the soak began.
    double rssMb;      ///< The whole process's resident memory.
    int objects;       ///< Alive in the world.
    float worstTickMs; ///< Since the sample before.
    std::string scene;
    double secondsInTown; ///< Since the soak began.
};

struct Settings {
    std::uint64_t seed = 1;
    float seconds = 60;     ///< Of game time.
    float sampleEvery = 60; ///< Seconds of game time between samples.
    float drawEvery = 0;    ///< Seconds of game time between pictures, which are drawn and dropped; 0 draws none.
    /// Seconds of game time between quitting without a save, as a kill would, and resuming the company from whatever
    /// moment its last save caught; 0 never quits.
    float restartEvery = 0;
    std::function<void(const Sample&)> onSample = {};
};

/// Plays random input into the running game. Throws a `CommandError` at the first failed callback or non-finite pose,
/// saying when and where.
void Run(Driver& driver, const Settings& settings);

/// Quits without saving, starts again and resumes the first company, if one is stored; a damaged one fails.
void Restart(Driver& driver);

/// The first active object whose pose in the world is not finite, by its path; empty when there is none.
std::string FirstNonFinitePose();

} // namespace bw::driver::soak
