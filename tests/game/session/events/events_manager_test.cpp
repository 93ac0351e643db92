/*
 * Checks the static events and the hub component that raises the periodic refresh. Raising and
 * listening work without a hub, but the refresh needs one that exists and is enabled. Listeners
 * last until the application restarts.
 */
#include "game/session/events/events_manager.h"

#include "support/engine_test.h"

namespace bw {
namespace {

using EventsManagerTest = EngineTest;

TEST_F(EventsManagerTest, RaisesReachListenersWithoutAHubAndAFailureEndsTheRaise) {
    std::string heard;
    Object& listener = Object::Create("Listener");
    EventsManager::OnFadeOutInScreen.Add(&listener, [&](float seconds) { heard += std::to_string(int(seconds)); });
    EventsManager::OnFadeOutInScreen.Add(&listener, [](float) { throw std::runtime_error("fade failed"); });
    EventsManager::OnFadeOutInScreen.Add(&listener, [&] { heard += '!'; });
    ASSERT_EQ(EventsManager::Instance(), nullptr);

    // The first listener writes the 1, the second throws, and the exception passes through to the
    // caller, so the third never adds its mark.
    EXPECT_THROW(EventsManager::FadeOutInScreen(1), std::runtime_error);
    EXPECT_EQ(heard, "1");

    // The lists belong to the application, not to a hub or a scene.
    Restart();
    EXPECT_EQ(EventsManager::OnFadeOutInScreen.ListenerCount(), 0);
}

TEST_F(EventsManagerTest, TheHubIsFoundOnceItExistsAndRefreshesEveryFiveSecondsWhileEnabled) {
    EXPECT_EQ(EventsManager::Instance(), nullptr);
    EventsManager& hub = Object::Create("Hub").Add<EventsManager>();
    EXPECT_EQ(EventsManager::Instance(), &hub);

    int refreshes = 0;
    EventsManager::OnRefreshResources.Add(&hub, [&] { ++refreshes; });
    // The checks fall at 4.9 s, 5.1 s and 10.1 s, on either side of the refreshes due at 5 s and
    // 10 s.
    Wait(4.9f);
    EXPECT_EQ(refreshes, 0);
    Wait(0.2f);
    EXPECT_EQ(refreshes, 1);
    Wait(5);
    EXPECT_EQ(refreshes, 2);

    hub.SetEnabled(false);
    // Long enough for two more refreshes if disabling the hub did not stop them.
    Wait(10);
    EXPECT_EQ(refreshes, 2);
}

} // namespace
} // namespace bw
