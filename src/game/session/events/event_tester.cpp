/*
 * Subscribes four handlers to named events, runs those events every physics step and removes the
 * handlers one by one as time passes. `OnStart` does the subscribing before it starts the routine,
 * so the first run is already heard. The routine has no end of its own and goes on running the
 * events after the last handler has gone.
 */
#include "game/session/events/event_tester.h"

#include "engine/core/log.h"
#include "game/session/events/named_events.h"

namespace bw {

namespace {

// Seconds after the start at which each handler stops listening.
constexpr float kDropTest1 = 2;
constexpr float kDropTest2 = 4;
constexpr float kDropBrakPaliwa = 8;
constexpr float kDropPojazdZostalUruchomiony = 16;

} // namespace

void EventTester::OnStart() {
    Ref<QlEventVoid> test1 = Named::Test1, brakPaliwa = Named::BrakPaliwa, started = Named::PojazdZostalUruchomiony;
    Ref<QlEventIntInt> test2 = Named::Test2;
    // The sum is kept only in a local, so listening relies on `+` adding the handler to the shared
    // event itself.
    test1 = test1 + EventListener{this, &EventTester::OnTest1};
    test2 = test2 + EventListener{this, &EventTester::OnTest2};
    brakPaliwa = brakPaliwa + EventListener{this, &EventTester::OnBrakPaliwa};
    started = started + EventListener{this, &EventTester::OnPojazdZostalUruchomiony};
    StartRoutine(RunAndDropInTurn());
}

Routine EventTester::RunAndDropInTurn() {
    startTime = Time::Now();
    for (;;) {
        Named::Test1.Run();
        // The log should show these two numbers in this order, which proves that arguments are
        // passed on.
        Named::Test2.Run(123, 456);
        Named::BrakPaliwa.Run();
        Named::PojazdZostalUruchomiony.Run();

        // Removing a handler that has gone already changes nothing.
        const float elapsed = Time::Now() - startTime;
        // The events have already run in this step, so a handler is heard once more in the step
        // that passes its limit. At 5 seconds the first two are gone and the other two still
        // listen. The listener is built anew here, so removal relies on it matching by object and
        // method.
        if (elapsed > kDropTest1) Ref<QlEventVoid>(Named::Test1) - EventListener{this, &EventTester::OnTest1};
        if (elapsed > kDropTest2) Ref<QlEventIntInt>(Named::Test2) - EventListener{this, &EventTester::OnTest2};
        if (elapsed > kDropBrakPaliwa)
            Ref<QlEventVoid>(Named::BrakPaliwa) - EventListener{this, &EventTester::OnBrakPaliwa};
        if (elapsed > kDropPojazdZostalUruchomiony)
            Ref<QlEventVoid>(Named::PojazdZostalUruchomiony) -
                EventListener{this, &EventTester::OnPojazdZostalUruchomiony};
        // Hands control back to the engine; without it the loop would never let the frame go on.
        co_await PhysicsStep();
    }
}

void EventTester::OnTest1() { Log::Info("test1 heard"); }
void EventTester::OnTest2(int a, int b) { Log::Info("test2 heard {} and {}", a, b); }
void EventTester::OnBrakPaliwa() { Log::Info("BrakPaliwa heard"); }
void EventTester::OnPojazdZostalUruchomiony() { Log::Info("PojazdZostalUruchomiony heard"); }

} // namespace bw
