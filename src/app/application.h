#pragma once

#include "engine/engine.h"

namespace bw {

/// The game in a running engine, from its boot scene on. The player's program and the driver both run one.
class Application {
public:
    /// Throws a `DataError` when a data file is at fault.
    explicit Application(const Engine::Settings& settings);

    void Tick() { engine_.Tick(); }

private:
    Engine engine_;
};

} // namespace bw
