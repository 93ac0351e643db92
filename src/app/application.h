#pragma once

#include "engine/engine.h"
#include "engine/render/renderer.h"

namespace bw {

/// The game in a running engine, from its boot scene on. The player's program and the driver both run one.
class Application {
public:
    struct Settings {
        Engine::Settings engine;
        bool scriptedServices = false; ///< In place of the local ones.
    };

    /// Throws a `DataError` when a data file is at fault.
    explicit Application(const Settings& settings);

    void Tick() { engine_.Tick(); }
    /// The world, and the interface over it.
    static FrameStats Draw(Renderer& renderer);

private:
    Engine engine_;
};

} // namespace bw
