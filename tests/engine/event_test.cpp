/*
 * Checks who hears an event, in what order and for how long. A listening component adds one
 * character to a string for each call, so a single comparison covers the order and the number of
 * calls. The cases cover listeners changed in the middle of a raise, one that throws, listeners
 * that end with their component or the application, and calls posted from another thread.
 */
#include "engine/core/main_thread.h"
#include "support/engine_test.h"

#include <thread>

namespace bw {
namespace {

// Shared by the tests of the process, so its listeners have to go when an application ends or they
// would reach into the next test.
StaticEvent<int> announced;

class Listener : public Component {
public:
    std::string heard;

    void Digit(int digit) { heard += char('0' + digit); }
    void Dot() { heard += '.'; }

private:
    // Runs at each enabling, so a listener dropped by disabling comes back here.
    void OnEnable() override { ListenWhileEnabled(announced, this, &Listener::Digit); }
};

using EventTest = EngineTest;

// After the removal Digit still comes before Dot, which gives "2.". Had the first Digit gone
// instead, the second raise would add ".2".
TEST_F(EventTest, RemovalTakesTheLastEqualListener) {
    Listener& listener = Object::Create("Listener").Add<Listener>();
    Event<int> event;
    event.Add(&listener, &Listener::Digit);
    event.Add(&listener, &Listener::Dot);
    event.Add(&listener, &Listener::Digit);
    event.Raise(1);
    event.Remove(&listener, &Listener::Digit);
    event.Raise(2);
    EXPECT_EQ(listener.heard, "1.12.");
}

// The first listener upsets everything during the raise. The removed Digit is still called and the
// added Dot is not, while the listener of the destroyed object is passed over. The event itself is
// deleted too, so the rest of the raise cannot depend on it.
TEST_F(EventTest, ARaiseUsesASnapshotButNeverCallsTheDestroyed) {
    Listener& removed = Object::Create("Removed").Add<Listener>();
    Object& doomed = Object::Create("Doomed");
    auto event = std::make_unique<Event<int>>();
    event->Add([&] {
        event->Remove(&removed, &Listener::Digit);
        event->Add(&removed, &Listener::Dot);
        doomed.DestroyNow();
        event.reset();
    });
    event->Add(&doomed, [] { ADD_FAILURE(); });
    event->Add(&removed, &Listener::Digit);
    event->Raise(7);
    EXPECT_EQ(removed.heard, "7");
}

TEST_F(EventTest, AFailingListenerEndsTheRaiseAndReachesTheRaiser) {
    Listener& listener = Object::Create("Listener").Add<Listener>();
    Event<int> event;
    event.Add(&listener, &Listener::Digit);
    event.Add([](int digit) { throw std::runtime_error(std::to_string(digit)); });
    event.Add(&listener, &Listener::Dot);
    EXPECT_THROW(event.Raise(4), std::runtime_error);
    event.Remove(&listener, &Listener::Dot);
    event.Remove(&listener, &Listener::Dot);
    EXPECT_EQ(event.ListenerCount(), 2) << "removing one that is not there changes nothing";
    EXPECT_EQ(listener.heard, "4");
}

TEST_F(EventTest, ListenersEndWithTheirComponentsEnablingOrTheApplication) {
    Listener& listener = Object::Create("Listener").Add<Listener>();
    announced.Raise(1);
    listener.SetEnabled(false);
    announced.Raise(2);
    listener.SetEnabled(true);
    announced.Raise(3);
    EXPECT_EQ(listener.heard, "13");

    announced.Add([] {});
    Restart();
    EXPECT_EQ(announced.ListenerCount(), 0);
}

// The join makes sure that everything is posted before the first check. Each call copies its
// digit, since the loop variable is gone when the tick runs it.
TEST_F(EventTest, RepliesFromOtherThreadsArriveInOrderAtTheNextTickOfTheirApplication) {
    Listener& listener = Object::Create("Listener").Add<Listener>();
    std::thread([&] {
        for (const int digit : {1, 2}) MainThread::Post([&, digit] { announced.Raise(digit); });
        MainThread::Post([] { throw std::runtime_error("a failed reply"); });
    }).join();
    EXPECT_EQ(listener.heard, "");
    ExpectFailures(1);
    Tick();
    EXPECT_EQ(listener.heard, "12");

    MainThread::Post([] { ADD_FAILURE() << "a reply to an application that has ended"; });
    Restart();
    Tick();
}

} // namespace
} // namespace bw
