/*
 * Runs the list of new messages, the popup and the unread badge against the one shared message
 * queue. A message sent to the queue becomes a row in the list or the popup, which marks it as
 * read, and the badge follows the unread count that remains. Because the queue is reached through
 * Instance(), the fixture puts a new one in place for each test. The views are built hidden and
 * get their references before they are switched on.
 */
#include "game/hud/notifications/ui_notification_counter.h"
#include "game/hud/notifications/ui_notification_row.h"
#include "game/hud/notifications/ui_notification_views.h"

#include "engine/audio/audio_source.h"
#include "engine/widgets/canvas.h"
#include "content/screens/kit/basics.h"
#include "game/session/events/events_manager.h"
#include "support/engine_test.h"

namespace bw {
namespace {

using Type = NotificationTypes;
using testing::ElementsAre;
using testing::ElementsAreArray;

struct NotificationViewsTest : EngineTest {
    NotificationViewsTest() {
        // The condition returns true from the start; a queue whose condition is false discards
        // what it is sent, and the views would have nothing to show.
        QLNotifications2::Instance() = QLNotifications2([] { return true; });
        Object::Create("Hub").Add<EventsManager>();
        Object& hud = Object::Create("Canvas");
        canvas = &screens::AddCanvas(hud);
        // Gives a row both its content and the component that destroys it once it is switched off,
        // so a test closes a row with SetActive(false) and a tick.
        rowTemplate = Template("NotificationList(Clone)", [](Object& row) {
            row.Add<UINotificationRow>();
            row.Add<UINotificationDeleteWhenNonActiv>();
        });
    }

    static Object& Holder(std::string name) { return Object::Create(std::move(name)).Hidden(); }

    UINotificationList2& MakeList() {
        Object& holder = Holder("NewMessages");
        auto& list = holder.Add<UINotificationList2>();
        list.notificationBox = rowTemplate;
        list.content = holder.Child("Rows");
        holder.SetActive(true);
        return list;
    }

    // Comes back still hidden, unlike the list and the counter, so a test can queue messages first
    // and choose when the popup opens.
    UINotificationPopup& MakePopup() {
        Object& holder = Holder("Popup");
        auto& popup = holder.Add<UINotificationPopup>();
        popup.notificationBox = rowTemplate;
        popup.content = holder.Child("Rows");
        return popup;
    }

    UINotificationCounter& MakeCounter() {
        Object& holder = Holder("NotificationButton");
        auto& counter = holder.Add<UINotificationCounter>();
        Object& badge = holder.Child("Badge");
        counter.counterGO = badge;
        counter.counterText = &screens::Value({badge, "Number"});
        counter.audio = &holder.Add<AudioSource>();
        // The source needs something to play, because the test tells a sounded message from a
        // silent one by isPlaying().
        counter.audio->clip = MakeClip(1, [] { return Signal::Tone(1, 880).Gain(0.5f); });
        holder.SetActive(true);
        return counter;
    }

    /// The types of the rows that show, in the container's order.
    static std::vector<Type> Shown(const Ref<Object>& content) {
        std::vector<Type> types;
        for (const Ref<UINotificationRow> row : content->GetAllInChildren<UINotificationRow>())
            if (row->notification) types.push_back(row->notification->notificationType);
        return types;
    }

    static void Send(std::initializer_list<Type> types) {
        for (const Type type : types) QLNotifications2::Instance().SendNotification(type);
    }

    static int Unread() { return QLNotifications2::Instance().GetNotificationCount(); }

    Canvas* canvas = nullptr;
    Template rowTemplate;
};

TEST_F(NotificationViewsTest, NewMessagesShowTwoAtATimeInArrivalOrderAndAreReadAtOnce) {
    const UINotificationList2& list = MakeList();
    Send({Type::CAR_PLUS, Type::GAMESAVED, Type::CANT_CLOSE, Type::NO_CARGO_SPACE, Type::LOT_WAS_BOUGHT});
    EXPECT_THAT(Shown(list.content), ElementsAre(Type::CAR_PLUS, Type::GAMESAVED));
    // Three of the five messages are still waiting for a place, yet they count as read already, so
    // the unread count does not tell what is pending.
    EXPECT_EQ(Unread(), 0);

    // Each row's animation switches it off in the end; then it is destroyed and the next waits at most 0.5 s.
    const std::vector<std::vector<Type>> afterEachClose = {{Type::GAMESAVED, Type::CANT_CLOSE},
                                                           {Type::CANT_CLOSE, Type::NO_CARGO_SPACE},
                                                           {Type::NO_CARGO_SPACE, Type::LOT_WAS_BOUGHT}};
    // Five messages with two places need three closings: each one frees the first place, the
    // remaining row moves up and the next pending message joins behind it, until pendingList is
    // empty.
    for (const auto& expected : afterEachClose) {
        list.content->ChildAt(0).SetActive(false);
        Tick();
        EXPECT_THAT(Shown(list.content), ElementsAre(expected[0])) << "a freed place waits for the retry";
        // The extra 0.05 s puts the check past the retry rather than right on it.
        Wait(UINotificationList2::kRetrySeconds + 0.05f);
        EXPECT_THAT(Shown(list.content), ElementsAreArray(expected));
    }
    EXPECT_TRUE(list.pendingList.empty());
}

TEST_F(NotificationViewsTest, ThePopupShowsTheFourNewestNewestFirstAndLeavesTheOthersUnread) {
    Send({Type::CAR_PLUS, Type::GAMESAVED, Type::CANT_CLOSE, Type::NO_CARGO_SPACE, Type::LOT_WAS_BOUGHT,
          Type::EMPTY_SCOOP});
    UINotificationPopup& popup = MakePopup();
    const float planeDistance = canvas->planeDistance;
    // The second opening expects the same four rows: reading a message does not take it out of the
    // queue, and rows from the first opening must not pile up beside the new ones.
    for (int opening = 0; opening < 2; ++opening) {
        popup.object().SetActive(true);
        Tick();
        EXPECT_THAT(Shown(popup.content), ElementsAre(Type::EMPTY_SCOOP, Type::LOT_WAS_BOUGHT, Type::NO_CARGO_SPACE,
                                                      Type::CANT_CLOSE));
        popup.object().SetActive(false);
    }
    // Six messages less the four shown leave CAR_PLUS and GAMESAVED unread, and showing the same
    // four again lowers nothing further.
    EXPECT_EQ(Unread(), 2);
    // The change to the plane distance outlasts the closing of the popup, so it adds up to 2 over
    // two rounds.
    EXPECT_EQ(canvas->planeDistance, planeDistance + 2);
}

TEST_F(NotificationViewsTest, TheBadgeCountsOnlyUnshownMessagesAndSoundsOnlyWhenTheCountGrows) {
    UINotificationCounter& counter = MakeCounter();
    const auto badge = [&] { return counter.counterGO->activeSelf() ? counter.counterText->text() : "hidden"; };
    // Stops the source after reading it, so a sound still playing from one step cannot count for
    // the next.
    const auto sounded = [&] {
        const bool playing = counter.audio->isPlaying();
        counter.audio->Stop();
        return playing;
    };
    Tick();
    EXPECT_EQ(badge(), "hidden");

    Send({Type::CAR_PLUS, Type::GAMESAVED});
    EXPECT_EQ(badge(), "2");
    EXPECT_TRUE(sounded());

    UINotificationPopup& popup = MakePopup();
    popup.object().SetActive(true);
    EXPECT_EQ(badge(), "hidden") << "what the popup shows is read";
    EXPECT_EQ(counter.lastNotificationCount, 0);
    EXPECT_FALSE(sounded());

    // With the counter enabled before the list, a new message sounds, and the list reads it at once.
    MakeList();
    // The order of enabling decides this result: the counter hears of the message while it is
    // unread, 1 against a last count of 0, and the list then takes the count back to 0.
    Send({Type::CANT_CLOSE});
    EXPECT_TRUE(sounded());
    EXPECT_EQ(badge(), "hidden");

    // The front message has been read already, so the unread count is 0 before and after its
    // removal, and the direct call has no growth to announce.
    QLNotifications2::Instance().RemoveNotofication(QLNotifications2::Instance().GetNotifications().front());
    counter.NewNotification();
    EXPECT_FALSE(sounded()) << "a count that stays or falls is silent";
}

TEST_F(NotificationViewsTest, AClickHidesTheRowAndRemovesTheMessageOnlyWhereTheRowSaysSo) {
    for (const bool removes : {false, true}) {
        SCOPED_TRACE(removes);
        // The first round leaves its message in the queue, as removes is false there; without
        // clearing, the second round would start with it.
        QLNotifications2::Instance().ClearNotifications();
        Send({Type::CAR_PLUS});
        UINotificationPopup& popup = MakePopup();
        popup.object().SetActive(true);
        // Held as a Ref because it turns false once the row is destroyed, which the check after
        // the tick depends on.
        const Ref<UINotificationRow> row = popup.content->GetInChildren<UINotificationRow>();
        ASSERT_TRUE(row);
        row->removeNotifiactionOnTouch = removes;
        static_cast<PressHandler&>(*row).OnPointerClick({});
        Tick();
        EXPECT_FALSE(row) << "a row switched off is destroyed";
        EXPECT_EQ(QLNotifications2::Instance().GetNotifications().size(), removes ? 0 : 1);
    }
}

} // namespace
} // namespace bw
