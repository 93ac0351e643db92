#include "game/hud/notifications/ui_notification_counter.h"

#include "engine/audio/audio_source.h"
#include "engine/widgets/graphics/text.h"
#include "game/hud/notifications/ql_notifications2.h"
#include "game/session/events/events_manager.h"

namespace bw {

void UINotificationCounter::OnEnable() {
    ListenWhileEnabled(EventsManager::OnNotificationCountChange, this, &UINotificationCounter::NewNotification);
    ListenWhileEnabled(OnMarkedRead, this, &UINotificationCounter::CountWithoutSound);
}

int UINotificationCounter::Refresh() {
    const int unread = QLNotifications2::Instance().GetNotificationCount();
    if (counterGO) counterGO->SetActive(unread > 0);
    if (unread > 0 && counterText) counterText->SetText(std::to_string(unread));
    return unread;
}

void UINotificationCounter::NewNotification() {
    const int unread = Refresh();
    if (lastNotificationCount < unread && audio) audio->Play();
    lastNotificationCount = unread;
}

void UINotificationCounter::OpenNotifications() {
    isOpen = !isOpen;
    EventsManager::ShowNotificationPopup();
}

} // namespace bw
