/*
 * Drives coroutines on a component through simulated ticks and checks when they resume, stop and
 * fail. Counter's coroutines leave their progress in its count, so a test reads from one number
 * how far each got. Each test starts routines, advances time with Tick or Wait, then compares the
 * count with the steps that should have run.
 */
#include "engine/core/failures.h"
#include "support/engine_test.h"

namespace bw {
namespace {

class Counter : public Component {
public:
    int count = 0;

    // Counts before it waits, so starting it already adds 1 and each resumption adds 1 more.
    template <class Wait>
    Routine CountEach() {
        for (;;) {
            ++count;
            co_await Wait();
        }
    }
    Routine CountAfter(float seconds, int amount) {
        co_await Seconds(seconds);
        count += amount;
    }
    Routine CountThenRun(std::function<void()> action) {
        // Lives in the coroutine's frame. Reading it after the action touches freed memory if
        // stopping the routine destroyed the frame at once.
        const std::vector<int> ownedMemory(100, 1);
        co_await NextFrame();
        action();
        count += ownedMemory[99];
        co_await NextFrame();
        // Reached only if the routine survives its second wait, so a count of 1 rather than 101
        // shows where it ended.
        count += 100;
    }
    Routine Nest(RoutineHandle other) {
        co_await CountAfter(0.1f, 1);
        co_await other;
        // Holds the routine until the test itself raises the count above 50.
        co_await Until([&] { return count > 50; });
        co_await RealSeconds(0.1f);
        count = -1;
    }
    Routine FailInside() {
        auto inner = CountThenRun([] { throw std::runtime_error("provoked"); });
        co_await inner;
        ++count;
    }
};

// Counts through a pointer to the test's own variable, which can still be read once the component
// is gone.
Routine CountFrames(int* count) {
    for (;;) {
        ++*count;
        co_await NextFrame();
    }
}

class RoutineTest : public EngineTest {
protected:
    Ref<Counter> counter = Object::Create("Counter").Add<Counter>();
};

TEST_F(RoutineTest, AWaitBegunInItsOwnPhaseResumesInTheNextTick) {
    counter->StartRoutine(counter->CountEach<EndOfFrame>());
    counter->StartRoutine(counter->CountEach<PhysicsStep>());
    counter->StartRoutine(counter->CountEach<NextFrame>());
    EXPECT_EQ(counter->count, 3);
    Tick(2);
    // Three routines counted once at the start and once in each of two ticks: 3 + 2 * 3 = 9.
    EXPECT_EQ(counter->count, 9);
}

TEST_F(RoutineTest, StoppingByNameEndsAllOfThatName) {
    for (const char* name : {"twin", "twin", "other"}) counter->StartRoutine(name, counter->CountAfter(0.1f, 1));
    counter->StopRoutine("twin");
    EXPECT_FALSE(counter->IsRoutineRunning("twin"));
    // The 0.1 seconds are not yet over after five ticks; the sixth lets "other" add its 1.
    Tick(5);
    EXPECT_EQ(counter->count, 0);
    Tick();
    EXPECT_EQ(counter->count, 1);
}

TEST_F(RoutineTest, DeactivatingEndsARoutineAndDisablingDoesNot) {
    counter->StartRoutine(counter->CountEach<NextFrame>());
    counter->SetEnabled(false);
    Tick();
    counter->object().SetActive(false);
    // Activating the object again must not revive the routine: the count stays at 2, one from the
    // start and one from the tick while disabled.
    counter->object().SetActive(true);
    Tick(3);
    EXPECT_EQ(counter->count, 2);
}

TEST_F(RoutineTest, ARoutineEndsWithItsComponentOrObject) {
    const struct {
        const char* what;
        void (*end)(Counter&);
        int frames; ///< Counted by the routine, the first as it starts.
    } cases[] = {
        {"component destroyed later in the tick", [](Counter& c) { c.DestroyComponent(); }, 2},
        {"component destroyed now", [](Counter& c) { c.DestroyComponentNow(); }, 1},
        {"object destroyed later in the tick", [](Counter& c) { c.object().Destroy(); }, 2},
        {"every routine stopped", [](Counter& c) { c.StopAllRoutines(); }, 1},
    };
    for (const auto& [what, end, frames] : cases) {
        int count = 0;
        Counter& owner = Object::Create(what).Add<Counter>();
        owner.StartRoutine(CountFrames(&count));
        end(owner);
        Tick(3);
        EXPECT_EQ(count, frames) << what;
    }
}

TEST_F(RoutineTest, ARoutineThatStopsOrDestroysItselfRunsOnToItsNextWait) {
    counter->StartRoutine("self", counter->CountThenRun([&] { counter->StopRoutine("self"); }));
    Tick(3);
    EXPECT_EQ(counter->count, 1);

    counter->StartRoutine(counter->CountThenRun([&] { counter->object().DestroyNow(); }));
    Tick(3);
    EXPECT_FALSE(counter);
}

TEST_F(RoutineTest, WaitsNestAndRealSecondsIgnoreTheTimeScale) {
    // The inner StartRoutine runs first and yields the handle that Nest awaits. Nest adds 1, the
    // other routine adds 10, and Nest then stays in Until at 11.
    counter->StartRoutine(counter->Nest(counter->StartRoutine(counter->CountAfter(1, 10))));
    Wait(2);
    EXPECT_EQ(counter->count, 11);

    Time::SetScale(0);
    counter->StartRoutine(counter->CountAfter(0.05f, 1000));
    // Releases Until. The real-time wait after it passes even at scale 0, and Nest then writes -1.
    counter->count = 51;
    Wait(1);
    EXPECT_EQ(counter->count, -1);
}

TEST_F(RoutineTest, AFailureInANestedRoutineEndsItsCaller) {
    ExpectFailures(1);
    const RoutineHandle handle = counter->StartRoutine(counter->FailInside());
    Tick(4);
    EXPECT_FALSE(handle.running());
    // The exception leaves the inner routine before it adds anything and leaves FailInside before
    // its own increment, so the count stays 0.
    EXPECT_EQ(counter->count, 0);
    EXPECT_THAT(Failures::Last(), testing::HasSubstr("Counter routine"));
}

} // namespace
} // namespace bw
