/*
 * Checks the behaviour that the typed events share: the order of listeners, changes during a run,
 * locking, destroyed listeners, log lines and the + and - operators. An Ear writes one letter for
 * each call it gets, so a single string shows who was called and in what order. The fixture also
 * collects the log, because the exact texts are part of what is checked.
 */
#include "game/session/events/typed_events.h"

#include "engine/core/log.h"
#include "support/engine_test.h"

namespace bw {
namespace {

using testing::ElementsAre;

/// Writes down what it hears, one letter for each of its operations.
class Ear : public Component {
public:
    std::string heard;

    void A() { heard += 'a'; }
    void B() { heard += 'b'; }
    void C() { heard += 'c'; }
    void Fail() { throw std::runtime_error("listener failed"); }
};

// The log collects whatever is written, so tests clear it just before the calls whose lines they
// compare as a whole.
struct NamedEventTest : EngineTest {
    Ear& ear = Object::Create("Ear").Add<Ear>();
    std::vector<std::string> log;

    NamedEventTest() {
        Log::Tap([this](Log::Level, std::string_view line) { log.emplace_back(line); });
    }

    // Gives the first line that adding a listener writes for this class, or an empty text if
    // nothing is logged. The name and showLog have to be set before the Add, since the line
    // depends on both.
    template <class E>
    std::string AddTextOf() {
        E event;
        event.name = "E";
        event.showLog = true;
        log.clear();
        event.Add(&ear, &Ear::A);
        return log.empty() ? "" : log.front();
    }
};

TEST_F(NamedEventTest, ListenersRunInOrderWithDuplicatesAndRemovalTakesTheLastEqual) {
    QlEventIntInt event;
    event.Add(&ear, &Ear::A).Add(&ear, &Ear::B).Add(&ear, &Ear::A);
    event.Run(1, 2);
    EXPECT_EQ(ear.heard, "aba");
    EXPECT_EQ(event.GetListenersCount(), 3);

    // Of the two equal entries the last one goes, leaving a, b, so the second run adds "ab";
    // taking the first would have added "ba". Removing C, which was never added, changes nothing.
    event.Remove(&ear, &Ear::A).Remove(&ear, &Ear::C);
    event.Run(1, 2);
    EXPECT_EQ(ear.heard, "abaab");
    EXPECT_EQ(QlEventIntInt().GetListenersCount(), 0);
}

TEST_F(NamedEventTest, ARunCallsItsSnapshotAndAFailureEndsIt) {
    QlEventVoid event;
    event.Add(&ear, [&] {
        ear.heard += '1';
        // The first run still calls B, which has just been removed, and not C, which has just been
        // added: "1b". The second run starts from the changed list and gives "1c", leaving out the
        // C that it adds itself.
        event.Remove(&ear, &Ear::B);
        event.Add(&ear, &Ear::C);
    });
    event.Add(&ear, &Ear::B);
    event.Run();
    event.Run();
    EXPECT_EQ(ear.heard, "1b1c");

    ear.heard.clear();
    QlEventString failing;
    failing.name = "Failing";
    failing.showLog = true;
    failing.Add(&ear, &Ear::A).Add(&ear, &Ear::Fail).Add(&ear, &Ear::B);
    EXPECT_THROW(failing.Run("x"), std::runtime_error);
    EXPECT_EQ(ear.heard, "a");
    // The line about a successful call must not follow, because the exception leaves the run
    // before it is written.
    EXPECT_EQ(log.back(), "Calling event Failing for 3 listeners...");
}

TEST_F(NamedEventTest, ALockedEventCallsNobodyButStillCountsItsListeners) {
    QlEventBool event;
    event.isLocked = true;
    event.Add(&ear, &Ear::A).Add(&ear, &Ear::B);
    // The count comes from the list and not from calls made, so a 2 here does not mean that anyone
    // heard the event.
    EXPECT_EQ(event.RunAndReturnListenersCount(true), 2);
    EXPECT_EQ(ear.heard, "");
}

TEST_F(NamedEventTest, AListenerOfADestroyedObjectIsNotCalledNorCounted) {
    QlEventFloat event;
    Ear& gone = Object::Create("Gone").Add<Ear>();
    event.Add(&gone, &Ear::A).Add(&ear, &Ear::B);
    // The event is not told to remove anything; it has to notice by itself that the listener's
    // object is gone.
    gone.object().DestroyNow();
    EXPECT_EQ(event.RunAndReturnListenersCount(1.0f), 1);
    EXPECT_EQ(ear.heard, "b");
}

TEST_F(NamedEventTest, ALoggingEventWritesItsLines) {
    QlEventStringFloat steering;
    steering.name = "SteeringEvent";
    steering.showLog = true;
    steering.Add(&ear, &Ear::A).Add(&ear, &Ear::B);
    log.clear();
    steering.RunAndReturnListenersCount("SteerX", 1);
    // RunAndReturnListenersCount counts first and runs afterwards, and both steps write their own
    // lines, so the order here fixes the order of the work.
    EXPECT_THAT(log,
                ElementsAre("Event SteeringEvent --- RunAndReturnListenersCount()",
                            "Event SteeringEvent --- GetListenersCount()", "Event SteeringEvent --- Run()",
                            "Calling event SteeringEvent for 2 listeners...", "Event SteeringEvent successful called"));

    log.clear();
    steering.isLocked = true;
    steering.Run("SteerX", 1);
    steering.isLocked = false;
    steering.Remove(&ear, &Ear::A).Remove(&ear, &Ear::B).Run("SteerX", 1);
    EXPECT_THAT(log,
                ElementsAre("Event SteeringEvent --- Run()", "Event SteeringEvent is locked - it will not be called",
                            "Event SteeringEvent --- Remove(VoidFunction b)",
                            "Event SteeringEvent --- Remove(VoidFunction b)", "Event SteeringEvent --- Run()",
                            "Event SteeringEvent will be not called - no listeners"));
}

// The wording cannot be derived from the class name, so a change to shared logging has to keep
// these texts for each class.
TEST_F(NamedEventTest, EachClassLogsItsOwnAddText) {
    EXPECT_EQ(AddTextOf<QlEventVehicleFloat>(), "Event E --- operator +(QlEventVoid a, VoidFunction b)");
    EXPECT_EQ(AddTextOf<QlEventVehicle>(), "Event E --- Add(VehicleFunction b)");
    EXPECT_EQ(AddTextOf<QlEventPlot>(), "Event E --- Add(VoidFunction b)");
}

TEST_F(NamedEventTest, OperatorsTestForAbsenceInAllButFourClasses) {
    const EventListener<Ear, void (Ear::*)()> absent{nullptr, &Ear::A};
    const EventListener present{&ear, &Ear::A};

    QlEventBool flag;
    Ref<QlEventBool> event = flag;
    EXPECT_EQ(Ref<QlEventBool>() + present, nullptr);
    // The null is the result of the expression; the event itself is unchanged. Assigning such a
    // result back would lose the reference to the event.
    EXPECT_EQ(event + absent, nullptr);
    EXPECT_EQ(flag.GetListenersCount(), 0);
    // Each result is assigned back, as callers do with +=. Two additions and one removal leave one
    // listener.
    event = event + present;
    event = event + present;
    event = event - present;
    ASSERT_EQ(event, &flag);
    EXPECT_EQ(flag.GetListenersCount(), 1);

    // These take an absent listener, and change nothing.
    QlEventVoid plain;
    EXPECT_EQ(Ref<QlEventVoid>(plain) + absent, &plain);
    EXPECT_EQ(Ref<QlEventVoid>(plain) - absent, &plain);
    EXPECT_EQ(plain.GetListenersCount(), 0);
    // The exception covers the listener alone: an absent event still gives null.
    EXPECT_EQ(Ref<QlEventVoid>() + present, nullptr);
}

} // namespace
} // namespace bw
