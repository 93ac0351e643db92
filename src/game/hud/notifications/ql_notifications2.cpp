#include "game/hud/notifications/ql_notifications2.h"

#include "engine/core/per_app.h"
#include "game/session/events/events_manager.h"
#include "game/session/game_controller.h"

namespace bw {

bool QLNotifications2::SessionIsLoaded() {
    const Ref<GameController> session = GameController::Instance();
    return session && session->isGameLoaded;
}

QLNotifications2& QLNotifications2::Instance() { return PerApp<QLNotifications2>(); }

void QLNotifications2::SendNotification(NotificationTypes type, std::vector<std::string> fillMsgText,
                                        std::string achievement) {
    if (!isGameLoaded() || !CanSpawnNotification(type)) return;
    if (Count(queue) > maxQueueCount) queue.erase(queue.begin());
    queue.push_back(std::make_shared<QLNotification2>(QLNotification2{
        .notificationType = type,
        .notificationObject = GetNotificationObject(type),
        .achievement = std::move(achievement),
        .fillMsgText = std::move(fillMsgText),
        .date = Clock::Local(),
    }));
    if (EventsManager::Instance()) EventsManager::UpdateNotificationCount();
}

bool QLNotifications2::CanSpawnNotification(NotificationTypes type) const {
    const DateTime now = Clock::Local();
    return std::ranges::none_of(queue, [&](const Record& record) {
        return record->notificationObject && record->notificationObject->isTimeBlockable &&
               record->notificationType == type && record->date.PlusSeconds(antiRepeatSecondsOffset) > now;
    });
}

Ref<NotificationObject> QLNotifications2::GetNotificationObject(NotificationTypes type) const {
    for (const Ref<NotificationObject> asset : notificationObjList)
        if (asset && asset->notificationType == type) return asset;
    return nullptr;
}

int QLNotifications2::GetNotificationCount() const {
    return int(std::ranges::count_if(queue, [](const Record& record) { return record->isActive; }));
}

bool QLNotifications2::Exists(NotificationTypes type) const {
    return std::ranges::any_of(queue, [type](const Record& record) { return record->notificationType == type; });
}

void QLNotifications2::RemoveNotofication(const Record& notification) { std::erase(queue, notification); }

} // namespace bw
