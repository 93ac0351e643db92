/*
 * Passes a component's switching and destruction on to the app's Lifecycle, and its routines to
 * the RoutineScheduler. The component keeps handles to the routines it started, by which it finds
 * them again to stop them by name or all together.
 */
#include "engine/scene/component.h"

#include "engine/core/log.h"
#include "engine/core/per_app.h"
#include "engine/core/routine_scheduler.h"
#include "engine/scene/lifecycle.h"

namespace bw {
namespace {

Routine CallAfter(float seconds, std::function<void()> action) {
    co_await Seconds(seconds);
    action();
}

} // namespace

void Component::SetEnabled(bool enabled) {
    // Setting the same value again must not wake or disable the component twice.
    if (enabled == enabled_) return;
    enabled_ = enabled;
    if (!object_) return; // A constructor is choosing how the component begins.
    if (enabled) PerApp<Lifecycle>().Wake(*this);
    else PerApp<Lifecycle>().Disable(*this);
}

void Component::DestroyComponent() { PerApp<Lifecycle>().doomedComponents_.emplace_back(this); }
void Component::DestroyComponentNow() { PerApp<Lifecycle>().DestroyNow(*this); }

RoutineHandle Component::StartRoutine(std::string_view name, Routine routine) {
    if (dying_ || !object_->activeInHierarchy()) {
        Log::Debug("{} is inactive, so its routine {} does not start", object_->Path(), name);
        return {};
    }
    RoutineTask& task =
        PerApp<RoutineScheduler>().Adopt(std::string(name), std::move(routine), [this] { return object_->Path(); });
    const RoutineHandle handle(task);
    // Finished routines are dropped at each start, which keeps the list from growing for as long
    // as the component lives.
    std::erase_if(routines_, [](RoutineHandle each) { return !each.running(); });
    routines_.push_back(handle);
    // Comes after the handle is stored, so that code run by the routine's start can already find
    // it by name.
    RoutineScheduler::Begin(task);
    return handle;
}

// Several running routines may share a name, and all of them stop.
void Component::StopRoutine(std::string_view name) {
    for (const RoutineHandle routine : routines_)
        if (routine.running() && routine.task_->name() == name) routine.Stop();
}

void Component::StopAllRoutines() {
    for (const RoutineHandle routine : routines_) routine.Stop();
    routines_.clear();
}

bool Component::IsRoutineRunning(std::string_view name) const {
    return std::ranges::any_of(routines_,
                               [name](RoutineHandle each) { return each.running() && each.task_->name() == name; });
}

RoutineHandle Component::After(float seconds, std::function<void()> action) {
    return StartRoutine(CallAfter(seconds, std::move(action)));
}

// Runs only where a class has no handler of its own, and takes the component off that phase's
// list. An override must not call it, or it would be unlisted too.
void Component::OnPhysicsStep() { PerApp<Lifecycle>().Unlist(*this, Lifecycle::Phase::PhysicsStep, kNoHandler); }
void Component::OnFrame() { PerApp<Lifecycle>().Unlist(*this, Lifecycle::Phase::Frame, kNoHandler); }
void Component::OnLateFrame() { PerApp<Lifecycle>().Unlist(*this, Lifecycle::Phase::LateFrame, kNoHandler); }

} // namespace bw
