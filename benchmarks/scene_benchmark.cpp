/*
 * Times an engine tick over 20,000 objects whose only component does nothing, which leaves the
 * scene's own cost per object.
 */
#include "engine/engine.h"
#include "engine/scene/component.h"
#include "support/temp_folder.h"

#include <benchmark/benchmark.h>

namespace bw {
namespace {

class Idle : public Component {};

void TickWithIdleObjects(benchmark::State& state) {
    const TempFolder dataDir;
    Engine engine({.dataDir = dataDir.path()});
    for (int i = 0; i < state.range(); ++i) Object::Create("Idle").Add<Idle>();
    // The first tick is untimed, which keeps start-up work out of the loop.
    engine.Tick();

    for ([[maybe_unused]] auto _ : state) engine.Tick();
}
BENCHMARK(TickWithIdleObjects)->Arg(20'000)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace bw
