#include "game/hud/notifications/ui_notification_row.h"

#include "engine/platform/device.h"
#include "engine/widgets/graphics/text.h"

namespace bw {

void UINotificationRow::Refresh() {
    if (!notification) return;
    if (text) text->SetText(notification->GetText());
    if (date) date->SetText(ShortDateText(notification->date));
    if (hour) hour->SetText(ShortTimeText(notification->date));
}

void UINotificationRow::OnPointerClick(const PointerEvent& /*event*/) {
    CloseNotification();
    if (removeNotifiactionOnTouch && notification) QLNotifications2::Instance().RemoveNotofication(notification);
}

void UINotificationDeleteWhenNonActiv::OnDisable() {
    // Only a row that is switched off itself: a row inside a closing popup comes back when the popup opens again.
    if (!object().activeSelf()) object().Destroy();
}

} // namespace bw
