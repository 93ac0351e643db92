/*
 * Builds the game's HUD with BuildGameHud and checks that its parts work together, finding them by
 * type below the canvas. A message must pass the counter, become a row of the list and leave again
 * in time, and the reset button must follow reports of a changed vehicle. The session, the queue
 * and the events hub are made before the HUD, so they are there when its components wake up.
 */
#include "content/screens/hud/game_hud.h"
#include "engine/scene/find.h"
#include "engine/scene/scenes.h"
#include "game/hud/notifications/ui_notification_counter.h"
#include "game/hud/notifications/ui_notification_row.h"
#include "game/hud/notifications/ui_notification_views.h"
#include "game/hud/reset_vehicle.h"
#include "game/session/events/events_manager.h"
#include "game/session/game_controller.h"
#include "game/vehicles/vehicle.h"
#include "support/engine_test.h"

namespace bw {
namespace {

class GameHudTest : public EngineTest {
protected:
    GameHudTest() {
        QLNotifications2::Instance() = QLNotifications2([] { return true; });
        Object::Create("Hub").Add<EventsManager>();
        screens::BuildGameHud(Scenes::Active());
        canvas = FindObject("Canvas");
    }

    GameController& session = Object::Create("Session").Add<GameController>();
    Ref<Object> canvas;
};

TEST_F(GameHudTest, MessagesArriveAsRowsThatTheBadgeNoLongerCountsAndThatLeaveByThemselves) {
    const Ref<UINotificationCounter> counter = canvas->GetInChildren<UINotificationCounter>();
    const Ref<UINotificationList2> list = canvas->GetInChildren<UINotificationList2>();
    ASSERT_TRUE(counter && list);
    // The component that wakes first also hears of a message first, so the counter meets it unread
    // before the list reads it.
    EXPECT_LT(counter->object().siblingIndex(), list->object().siblingIndex()) << "the counter wakes first";
    Tick();

    QLNotifications2::Instance().SendNotification(NotificationTypes::CAR_PLUS);
    EXPECT_EQ(list->content->GetAllInChildren<UINotificationRow>().size(), 1);
    EXPECT_FALSE(counter->counterGO->activeSelf());
    // Nothing in the test closes the row, so it has to end by its own means within the 10 s.
    EXPECT_TRUE(WaitUntil([&] { return list->content->childCount() == 0; }, 10)) << "rows switch themselves off";
}

TEST_F(GameHudTest, TheResetButtonHidesForARentedMachineWhileItsComponentListensOn) {
    const Ref<ResetVehicle> reset = canvas->GetInChildren<ResetVehicle>();
    ASSERT_TRUE(reset && reset->modalWindow);
    EXPECT_EQ(reset->modalWindow->buttons.front().buttonID, "construction");

    Object& truck = Object::Create("Truck");
    Vehicle& rented = truck.Add<Vehicle>();
    session.rentalVehicles.push_back(rented);
    EventsManager::VehicleChanged(rented);
    EXPECT_FALSE(reset->iconContainer->activeSelf());
    // What gets hidden is the icon and not the component's own object; otherwise the next event
    // could not bring the icon back.
    EXPECT_TRUE(reset->activeAndEnabled());
    session.rentalVehicles.clear();
    EventsManager::VehicleChanged(rented);
    EXPECT_TRUE(reset->iconContainer->activeSelf());
}

} // namespace
} // namespace bw
