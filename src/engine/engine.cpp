/*
 * Sets up and tears down the application's shared state and drives each tick through a fixed order
 * of phases. Time advances first, so that whatever follows sees the new `Delta` and `Frame`.
 * Posted work and input come next, then physics, then the frame phases, and the freeing of
 * destroyed objects is left to the end.
 */
#include "engine/engine.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/main_thread.h"
#include "engine/core/per_app.h"
#include "engine/core/random.h"
#include "engine/core/routine_scheduler.h"
#include "engine/physics/physics.h"
#include "engine/platform/files.h"
#include "engine/platform/preferences.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/scene_director.h"
#include "engine/widgets/widgets.h"

namespace bw {

Engine::Engine(const Settings& settings) {
    EndApp(); // Whatever was used with no engine running.
    MainThread::Discard();
    Time::Reset();
    Random::Shared() = Random(settings.seed);
    Files::SetFolder(settings.dataDir);
    if (settings.date) Clock::Simulate(*settings.date);
}

Engine::~Engine() {
    PerApp<SceneDirector>().Shutdown();
    PerApp<RoutineScheduler>().Sweep();
    PerApp<Lifecycle>().FreeDestroyed();
    MainThread::Discard();
    EndApp();
}

void Engine::Tick() {
    auto& lifecycle = PerApp<Lifecycle>();
    auto& routines = PerApp<RoutineScheduler>();

    Time::Advance();
    MainThread::RunPosted();
    Widgets::ProcessInput();
    lifecycle.RunStarts();

    // At a time scale of 0 `Delta` is 0, so the physics phases are left out while the frame phases
    // still run.
    if (Time::Delta() > 0) {
        lifecycle.Run(Lifecycle::Phase::PhysicsStep);
        Physics::Step(Time::Delta());
        routines.Run(RoutineScheduler::Phase::PhysicsStep);
    }

    lifecycle.Run(Lifecycle::Phase::Frame);
    routines.Run(RoutineScheduler::Phase::Frame);

    Animator::UpdateAll();
    AudioSource::AdvanceAll();

    lifecycle.Run(Lifecycle::Phase::LateFrame);
    lifecycle.RunDestruction();

    routines.Run(RoutineScheduler::Phase::EndOfFrame);
    // A second pass, because the end-of-frame routines run after the first.
    lifecycle.RunDestruction();
    PerApp<SceneDirector>().RunRequests();
    Widgets::UpdateLayout();

    routines.Sweep();
    lifecycle.FreeDestroyed();
    Preferences::FlushChanges();
}

} // namespace bw
