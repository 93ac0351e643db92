#pragma once

#include "engine/core/clock.h"
#include "engine/scene/resources.h"
#include "game/hud/notifications/notification_types.h"

#include <memory>

namespace bw {

/// How one type of message is shown. Its name forms the term "NOTIFICATION_…". They live under "Notifications".
class NotificationObject : public Asset {
public:
    static constexpr std::string_view kFolder = "Notifications";

    NotificationTypes notificationType{};
    std::string text;            ///< For the designers; the term gives what the player reads.
    std::string icon;            ///< A sprite's name.
    bool isTimeBlockable = true; ///< It is not repeated within ten seconds.
};

class LocalNotification : public Asset {
public:
    std::string text;
};

/// The last few messages to the player, with the time of each and whether it has been read. It draws nothing: the
/// HUD listens to `EventsManager::OnNotificationCountChange`.
class QLNotifications2 {
public:
    using NotificationTypes = bw::NotificationTypes;

    struct QLNotification2 {
        bool isActive = true; ///< Unread.
        NotificationTypes notificationType{};
        Ref<NotificationObject> notificationObject; ///< Empty when no asset has the type.
        std::string achievement;                    ///< For "<ACHIEVEMENT>" in the text.
        std::vector<std::string> fillMsgText;       ///< For "{0}", "{1}"...
        DateTime date;                              ///< Local time.

        /// "Undefined" when the type has no asset.
        std::string GetText() const;
        /// The short date and the short time.
        std::string GetDate() const;
        /// Empty when the type has no asset.
        std::string GetIcon() const;
        void Deactivate() { isActive = false; }
    };
    /// The views keep the records that they show, and mark them read.
    using Record = std::shared_ptr<QLNotification2>;

    /// Beyond this many, each new message pushes the oldest out; so one more than this is kept.
    static constexpr int maxQueueCount = 5;
    /// Seconds within which a type that can be blocked is not repeated.
    static constexpr float antiRepeatSecondsOffset = 10;

    /// Answers whether the game has loaded, before which messages are dropped.
    using LoadedTest = bool (*)();

    /// Made on first use, with the assets that exist then.
    static QLNotifications2& Instance();
    /// By default it asks the session.
    explicit QLNotifications2(LoadedTest isGameLoaded = &SessionIsLoaded) : isGameLoaded(isGameLoaded) {}

    /// The message is dropped before the game has loaded, and while its type is blocked.
    void SendNotification(NotificationTypes type, std::vector<std::string> fillMsgText = {},
                          std::string achievement = {});
    /// False while a message of that type that can be blocked was queued less than ten seconds ago.
    bool CanSpawnNotification(NotificationTypes type) const;
    Ref<NotificationObject> GetNotificationObject(NotificationTypes type) const;

    /// Oldest first.
    std::vector<Record> GetNotifications() const { return queue; }
    /// Of the unread ones.
    int GetNotificationCount() const;
    /// Whether a message of that type is queued.
    bool Exists(NotificationTypes type) const;
    void RemoveNotofication(const Record& notification);
    void ClearNotifications() { queue.clear(); }

private:
    static bool SessionIsLoaded();

    LoadedTest isGameLoaded;
    std::vector<Record> queue;
    RefList<NotificationObject> notificationObjList =
        Resources::LoadAll<NotificationObject>(NotificationObject::kFolder);
};

/// The type's name as the code spells it.
std::string_view NameOf(NotificationTypes type);

} // namespace bw
