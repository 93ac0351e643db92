#pragma once

#include "engine/core/ref.h"

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

// Routines are coroutines that the tick resumes. A component starts one with `StartRoutine`.
//
// Three traps, the first of them particular to g++ 12:
//  - A temporary that owns memory inside `co_await F(...)` is freed twice. Write `auto r = F(...); co_await r;`.
//  - Reference and view parameters dangle after the first wait. Pass by value, and things as `Ref`s.
//  - So do the captures of a lambda that is itself a routine. Make it a member function.
namespace bw {

class RoutineTask;

/// What a suspended routine is waiting for.
struct Wait {
    enum class Kind { NextFrame, Seconds, RealSeconds, Condition, PhysicsStep, EndOfFrame };

    Kind kind = Kind::NextFrame;
    float seconds = 0;
    std::function<bool()> condition{};
};

/// A coroutine that has not begun. Start it on a component, or `co_await` it to run it as part of another.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        /// Goes on with the routine that awaited this one, if any did.
        struct ResumeCaller : std::suspend_always {
            static std::coroutine_handle<> await_suspend(Handle self) noexcept { return self.promise().caller; }
        };

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        static std::suspend_always initial_suspend() { return {}; }
        static ResumeCaller final_suspend() noexcept { return {}; }
        static void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }

        RoutineTask* task = nullptr;
        std::coroutine_handle<> caller = std::noop_coroutine();
        std::exception_ptr failure;
    };

    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) = delete;
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    struct Awaiter : std::suspend_always {
        Handle callee;

        Handle await_suspend(Handle caller) const;
        void await_resume() const;
    };
    Awaiter operator co_await() const { return {{}, handle_}; }

private:
    friend class RoutineTask;
    explicit Routine(Handle handle) : handle_(handle) {}

    Handle handle_;
};

/// Parks the routine at `where` until `wait` is over.
void Suspend(Routine::Handle where, Wait wait);

template <Wait::Kind kind>
struct PhaseWait : std::suspend_always {
    static void await_suspend(Routine::Handle where) { Suspend(where, {kind}); }
};

template <Wait::Kind kind>
struct TimedWait : std::suspend_always {
    explicit TimedWait(float duration) : seconds(duration) {}
    void await_suspend(Routine::Handle where) const { Suspend(where, {kind, seconds}); }

    float seconds;
};

/// Resumes in the next tick, after the per-frame handlers.
using NextFrame = PhaseWait<Wait::Kind::NextFrame>;
/// Resumes at the end of this tick; or of the next, when it is begun at the end of this one.
using EndOfFrame = PhaseWait<Wait::Kind::EndOfFrame>;
/// Resumes after the next physics step and its callbacks.
using PhysicsStep = PhaseWait<Wait::Kind::PhysicsStep>;
/// Game seconds, which stand still at time scale 0. Always waits at least until the next tick.
using Seconds = TimedWait<Wait::Kind::Seconds>;
using RealSeconds = TimedWait<Wait::Kind::RealSeconds>;

/// `co_await Until([&] { return ready; });` does not wait at all when the condition holds already.
template <class Condition>
class Until {
    static_assert(std::is_trivially_copyable_v<Condition>,
                  "Capture by reference: the routine's frame outlives the wait.");

public:
    explicit Until(Condition condition) : condition_(condition) {}

    bool await_ready() { return bool(condition_()); }
    void await_suspend(Routine::Handle where) {
        Suspend(where, {Wait::Kind::Condition, 0, [condition = condition_] { return bool(condition()); }});
    }
    static void await_resume() {}

private:
    Condition condition_;
};

/// A started routine, which can be stopped or awaited. An empty handle is simply not running.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(Ref<RoutineTask> task) : task_(task) {}

    bool running() const { return task_ != nullptr; }
    /// A routine that stops itself runs on to its next wait.
    void Stop() const;

    auto operator co_await() const {
        return Until([task = task_] { return task == nullptr; });
    }

private:
    friend class Component;

    Ref<RoutineTask> task_;
};

} // namespace bw
