/*
 * Parks coroutines in one waiting list per phase and resumes them when their wait is over.
 * `Suspend` notes in the task which coroutine to resume and when, then queues the task; `Run`
 * polls the queue, and `Poll` resumes the coroutine or ends the task. Ending a task only empties
 * the references to it, and `Sweep` frees it later.
 */
#include "engine/core/routine.h"

#include "engine/core/failures.h"
#include "engine/core/per_app.h"
#include "engine/core/routine_scheduler.h"
#include "engine/core/time.h"

namespace bw {
namespace {

RoutineScheduler::Phase PhaseOf(Wait::Kind kind) {
    switch (kind) {
    case Wait::Kind::PhysicsStep: return RoutineScheduler::Phase::PhysicsStep;
    case Wait::Kind::EndOfFrame: return RoutineScheduler::Phase::EndOfFrame;
    default: return RoutineScheduler::Phase::Frame;
    }
}

} // namespace

// The awaited routine joins the caller's task, so its own waits park that task. Returning its
// handle starts it at once, and its `final_suspend` goes back to `caller`.
Routine::Handle Routine::Awaiter::await_suspend(Handle caller) const {
    callee.promise().task = caller.promise().task;
    callee.promise().caller = caller;
    return callee;
}

void Routine::Awaiter::await_resume() const {
    // A failure surfaces at the caller's `co_await`, where it can be caught; uncaught, it climbs
    // on until `Poll` reports it.
    if (callee.promise().failure) std::rethrow_exception(callee.promise().failure);
}

void Suspend(Routine::Handle where, Wait wait) {
    RoutineTask& task = *where.promise().task;
    task.resumeAt_ = where;
    task.waitFrame_ = Time::Frame();
    task.deadline_ = wait.seconds + (wait.kind == Wait::Kind::RealSeconds ? Time::PreciseReal() : Time::PreciseNow());
    task.wait_ = std::move(wait);
    PerApp<RoutineScheduler>().Enqueue(task);
}

void RoutineHandle::Stop() const {
    if (task_) task_->Stop();
}

RoutineTask::RoutineTask(std::string name, Routine routine, Describe describe)
    : name_(std::move(name)), routine_(std::move(routine)), describe_(std::move(describe)),
      resumeAt_(routine_.handle_) {
    // `routine_` is declared before `resumeAt_`, so the handle comes from the member that now owns
    // the coroutine, not from the emptied argument.
    resumeAt_.promise().task = this;
}

bool RoutineTask::WaitIsOver() const {
    if (PhaseOf(wait_.kind) != RoutineScheduler::Phase::Frame) return true;
    if (Time::Frame() == waitFrame_) return false;
    switch (wait_.kind) {
    case Wait::Kind::Seconds: return Time::HasReached(deadline_);
    case Wait::Kind::RealSeconds: return Time::HasReachedReal(deadline_);
    case Wait::Kind::Condition: return wait_.condition();
    default: return true;
    }
}

bool RoutineTask::Poll() {
    try {
        if (!WaitIsOver()) return false;
        // The condition just called may have stopped this very task.
        if (alive()) resumeAt_.resume();
        // Not done means parked again under a new entry, so true lets `Run` drop the old one.
        if (!routine_.handle_.done()) return true;
        if (const std::exception_ptr failure = routine_.handle_.promise().failure) std::rethrow_exception(failure);
    } catch (...) {
        Failures::ReportCurrentException(describe_() + " routine " + name_);
    }
    Stop();
    return true;
}

RoutineTask& RoutineScheduler::Adopt(std::string name, Routine routine, RoutineTask::Describe describe) {
    return *tasks_.emplace_back(
        std::make_unique<RoutineTask>(std::move(name), std::move(routine), std::move(describe)));
}

void RoutineScheduler::Enqueue(RoutineTask& task) { waiting_[int(PhaseOf(task.wait_.kind))].emplace_back(task); }

void RoutineScheduler::Run(Phase phase) {
    auto& waiting = waiting_[int(phase)];
    // With 3 entries, a routine that waits again lands at index 3 and is left for the next run.
    const std::size_t count = waiting.size();
    // By index: a resumed routine may wait again, which appends to this list.
    for (std::size_t i = 0; i < count; ++i) {
        RoutineTask* task = waiting[i];
        if (task && task->Poll()) waiting[i] = nullptr;
    }
    // References to tasks stopped in the meantime also read as null and go here.
    std::erase(waiting, nullptr);
}

void RoutineScheduler::Sweep() {
    std::erase_if(tasks_, [](const auto& task) { return !task->alive(); });
}

} // namespace bw
