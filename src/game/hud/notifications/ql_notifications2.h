#pragma once

#include "engine/core/clock.h"
#include "engine/scene/resources.h"
#include "game/hud/notifications/notification_types.h"

namespace bw {

/// How one type of message is shown. Its name forms the term "NOTIFICATION_…".
class NotificationObject : public Asset {
public:
    NotificationTypes notificationType{};
    std::string icon;            ///< A sprite's name.
    bool isTimeBlockable = true; ///< It is not repeated within ten seconds.
};

class LocalNotification : public Asset {
public:
    std::string text;
};

/// The last few messages to the player. It draws nothing: the HUD listens to `OnNotificationCountChange`.
class QLNotifications2 {
public:
    using NotificationTypes = bw::NotificationTypes;

    struct QLNotification2 {
        bool isActive = true; ///< Unread.
        NotificationTypes notificationType{};
        Ref<NotificationObject> notificationObject;
        std::string achievement;              ///< For "<ACHIEVEMENT>" in the text.
        std::vector<std::string> fillMsgText; ///< For "{0}", "{1}"...
        DateTime date;

        std::string GetText() const;
        std::string GetDate() const;
        std::string GetIcon() const;
        void Deactivate() { isActive = false; }
    };
    using Record = std::shared_ptr<QLNotification2>;

    static QLNotifications2& Instance();

    /// The message is dropped before the game has loaded, and while its type is blocked.
    static void SendNotification(NotificationTypes type, std::vector<std::string> fillMsgText = {},
                                 std::string achievement = {});
    bool CanSpawnNotification(NotificationTypes type) const;
    Ref<NotificationObject> GetNotificationObject(NotificationTypes type) const;

    /// Oldest first.
    std::vector<Record> GetNotifications() const { return queue; }
    /// Of the unread ones.
    int GetNotificationCount() const;
    bool Exists(NotificationTypes type) const;
    void RemoveNotofication(const Record& notification);
    void ClearNotifications() { queue.clear(); }

private:
    std::vector<Record> queue;
    RefList<NotificationObject> notificationObjList = Resources::LoadAll<NotificationObject>("Notifications");
};

/// The type's name as the code spells it.
std::string_view NameOf(NotificationTypes type);

} // namespace bw
