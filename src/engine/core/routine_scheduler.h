#pragma once

#include "engine/core/routine.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace bw {

/// One started routine, with those that it awaits. References to it empty when it ends or is stopped.
class RoutineTask : public Tracked {
public:
    /// Says where a failure happened.
    using Describe = std::function<std::string()>;

    RoutineTask(std::string name, Routine routine, Describe describe);

    const std::string& name() const { return name_; }
    void Stop() { Expire(); }

private:
    friend class RoutineScheduler;
    friend void Suspend(Routine::Handle where, Wait wait);

    bool WaitIsOver() const;
    /// Resumes the routine if its wait is over, and ends the task if the routine ends or fails. False while it waits.
    bool Poll();

    std::string name_;
    Routine routine_;
    Describe describe_;
    Routine::Handle resumeAt_;
    Wait wait_;
    std::int64_t waitFrame_ = -1;
    double deadline_ = 0;
};

/// Owns every started routine and resumes each in the phase of the tick that it waits for.
class RoutineScheduler {
public:
    enum class Phase { PhysicsStep, Frame, EndOfFrame };

    /// Takes the routine without running it, so that the caller can note it down first.
    RoutineTask& Adopt(std::string name, Routine routine, RoutineTask::Describe describe);
    /// Runs an adopted routine up to its first wait.
    static void Begin(RoutineTask& task) { task.Poll(); }

    /// Resumes, in waiting order, the routines whose wait began before this call and is over.
    void Run(Phase phase);
    /// Frees the routines that have ended. None may be executing.
    void Sweep();

private:
    friend void Suspend(Routine::Handle where, Wait wait);

    void Enqueue(RoutineTask& task);

    std::vector<std::unique_ptr<RoutineTask>> tasks_;
    std::array<std::vector<Ref<RoutineTask>>, 3> waiting_;
};

} // namespace bw
