/*
 * Checks the message queue by itself, without views: when it accepts a message, how long a type is
 * blocked, how many messages it keeps and how it counts the unread ones. Whether a type can be
 * blocked comes from its NotificationObject asset, so the fixture registers three assets before it
 * builds its queue. The condition given to the queue reads a flag that the tests switch. The last
 * test works with the assets made by BuildNotificationAssets instead.
 */
#include "game/hud/notifications/notification_assets.h"
#include "game/hud/notifications/ql_notifications2.h"

#include "game/session/events/events_manager.h"
#include "support/engine_test.h"

#include <set>

namespace bw {
namespace {

using Type = NotificationTypes;
using testing::ElementsAre;

// Outlives a single test, so the code that relies on it sets it first.
bool gameLoaded = true;

struct NotificationsTest : EngineTest {
    NotificationsTest() {
        gameLoaded = true;
        AddAsset("Trailer Connected", Type::TRAILER_CONNECTED, true);
        AddAsset("Achievement", Type::ACHIEVEMENT, false);
        AddAsset("No Product", Type::NO_PRODUCT_IN_NOT_CURRENT_VEHICLE, true);
        queue.emplace([] { return gameLoaded; });
    }

    static void AddAsset(std::string name, Type type, bool blockable) {
        // The path starts with kFolder, the same folder that the last test hands to LoadAll to
        // collect such assets.
        auto& asset = Resources::Add<NotificationObject>(std::string(NotificationObject::kFolder) + "/" + name);
        asset.notificationType = type;
        asset.isTimeBlockable = blockable;
    }

    std::vector<Type> Queued() const {
        std::vector<Type> types;
        for (const auto& record : queue->GetNotifications()) types.push_back(record->notificationType);
        return types;
    }

    // Optional, so that it can be built in the constructor's body, after the assets exist.
    std::optional<QLNotifications2> queue;
};

TEST_F(NotificationsTest, MessagesBeforeTheGameHasLoadedAreLost) {
    // A queue made without a condition discards messages just like one whose condition is false.
    QLNotifications2 session;
    session.SendNotification(Type::LOT_WAS_BOUGHT);
    gameLoaded = false;
    queue->SendNotification(Type::LOT_WAS_BOUGHT);
    EXPECT_TRUE(session.GetNotifications().empty());
    EXPECT_TRUE(queue->GetNotifications().empty());

    // Nothing is held back for later: after loading, just the message sent now is in the queue.
    gameLoaded = true;
    queue->SendNotification(Type::LOT_WAS_BOUGHT);
    EXPECT_THAT(Queued(), ElementsAre(Type::LOT_WAS_BOUGHT));
}

TEST_F(NotificationsTest, ABlockableTypeWaitsTenSecondsWhileItsMessageIsQueued) {
    queue->SendNotification(Type::TRAILER_CONNECTED);
    queue->SendNotification(Type::ACHIEVEMENT);
    queue->SendNotification(Type::CAR_PLUS); // It has no asset.
    // At 9.9 s the second TRAILER_CONNECTED is refused, while ACHIEVEMENT, whose asset is not
    // blockable, and CAR_PLUS get in again, which makes 3 + 2 = 5 records. Another 0.1 s completes
    // the ten seconds.
    Wait(9.9f);
    for (const Type type : {Type::TRAILER_CONNECTED, Type::ACHIEVEMENT, Type::CAR_PLUS}) queue->SendNotification(type);
    EXPECT_THAT(Queued(), ElementsAre(Type::TRAILER_CONNECTED, Type::ACHIEVEMENT, Type::CAR_PLUS, Type::ACHIEVEMENT,
                                      Type::CAR_PLUS));
    EXPECT_FALSE(queue->CanSpawnNotification(Type::TRAILER_CONNECTED));

    Wait(0.1f);
    EXPECT_TRUE(queue->CanSpawnNotification(Type::TRAILER_CONNECTED));

    // The block holds only while the message is still queued: once it is removed, the type is free
    // again without any wait.
    queue->ClearNotifications();
    queue->SendNotification(Type::TRAILER_CONNECTED);
    queue->RemoveNotofication(queue->GetNotifications().front());
    EXPECT_TRUE(queue->CanSpawnNotification(Type::TRAILER_CONNECTED));
}

TEST_F(NotificationsTest, TheQueueKeepsSixInOrderAndCountsTheUnread) {
    int told = 0;
    Object& hub = Object::Create("Hub");
    hub.Add<EventsManager>();
    EventsManager::OnNotificationCountChange.Add(&hub, [&] { ++told; });

    const std::vector<Type> sent = {
        Type::CAR_PLUS,       Type::GAMESAVED,   Type::CANT_CLOSE,           Type::NO_CARGO_SPACE,
        Type::LOT_WAS_BOUGHT, Type::EMPTY_SCOOP, Type::TRAILER_DISCONNECTED, Type::CAR_RESTARTED};
    for (const Type type : sent) queue->SendNotification(type);
    // The two messages that pushed an older one out are reported as well, so listeners are told
    // eight times though six records remain.
    EXPECT_EQ(told, 8);
    EXPECT_THAT(Queued(), ElementsAre(Type::CANT_CLOSE, Type::NO_CARGO_SPACE, Type::LOT_WAS_BOUGHT, Type::EMPTY_SCOOP,
                                      Type::TRAILER_DISCONNECTED, Type::CAR_RESTARTED));

    // A copy of the container whose entries still refer to the queue's records: Deactivate lowers
    // the queue's own count from 6 to 4, and index 2 still names LOT_WAS_BOUGHT.
    auto records = queue->GetNotifications();
    records[0]->Deactivate();
    records[5]->Deactivate();
    EXPECT_EQ(queue->GetNotificationCount(), 4);

    queue->RemoveNotofication(records[2]);
    EXPECT_THAT(Queued(), ElementsAre(Type::CANT_CLOSE, Type::NO_CARGO_SPACE, Type::EMPTY_SCOOP,
                                      Type::TRAILER_DISCONNECTED, Type::CAR_RESTARTED));
    EXPECT_TRUE(queue->Exists(Type::EMPTY_SCOOP));
    EXPECT_FALSE(queue->Exists(Type::LOT_WAS_BOUGHT));
}

using NotificationAssetsTest = EngineTest;

TEST_F(NotificationAssetsTest, EverySentTypeHasOneAssetAndAchievementsAreNeverBlocked) {
    BuildNotificationAssets();
    // A second build must not add a second set. With as many types as assets, no type can have
    // two.
    BuildNotificationAssets();
    const RefList<NotificationObject> assets = Resources::LoadAll<NotificationObject>(NotificationObject::kFolder);
    std::set<Type> types;
    for (const Ref<NotificationObject> asset : assets) types.insert(asset->notificationType);
    EXPECT_EQ(assets.size(), 39);
    EXPECT_EQ(types.size(), 39);

    // This fixture has no constructor of its own that sets the flag.
    gameLoaded = true;
    QLNotifications2 queue([] { return gameLoaded; });
    for (const Type type : {Type::ACHIEVEMENT, Type::ACHIEVEMENT, Type::TRAILER_CONNECTED, Type::TRAILER_CONNECTED})
        queue.SendNotification(type);
    // Both achievements and the first TRAILER_CONNECTED get in: 2 + 1 = 3.
    EXPECT_EQ(queue.GetNotifications().size(), 3);
}

} // namespace
} // namespace bw
