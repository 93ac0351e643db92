#pragma once

#include "engine/core/clock.h"

#include <cstdint>
#include <optional>
#include <string>

namespace bw {

/// The running application. There is one at a time, and every object, single instance and listener dies with it.
class Engine {
public:
    struct Settings {
        std::string dataDir{};          ///< The persistent data folder: saves and preferences.
        std::uint64_t seed = 1;         ///< Of the shared random source.
        std::optional<DateTime> date{}; ///< Where a simulated clock starts. Without it the machine's clock is used.
    };

    explicit Engine(const Settings& settings);
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();

    /// Advances the world by 1/60 s.
    void Tick();
};

} // namespace bw
