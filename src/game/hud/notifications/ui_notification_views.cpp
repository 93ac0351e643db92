#include "game/hud/notifications/ui_notification_views.h"

#include "engine/scene/find.h"
#include "engine/widgets/canvas.h"
#include "game/hud/notifications/ui_notification_counter.h"
#include "game/hud/notifications/ui_notification_row.h"
#include "game/session/events/events_manager.h"

#include <algorithm>
#include <iterator>

namespace bw {
namespace {

void ShowRecord(const Template& rowTemplate, Object& content, QLNotifications2::Record record) {
    Object& made = rowTemplate.Instantiate(content);
    made.transform().SetLocalPosition({});
    made.transform().SetLocalScale(kOne);
    if (const auto row = made.Get<UINotificationRow>()) {
        row->notification = std::move(record);
        row->Refresh();
    }
}

void DestroyChildrenLastFirst(Object& content) {
    const RefList<Object> children = content.children();
    for (auto child = children.rbegin(); child != children.rend(); ++child) (*child)->Destroy();
}

/// Brings the HUD's canvas in front of one that was opened over it.
void RaiseHudCanvas() {
    if (const Ref<Object> canvasObject = FindObject("Canvas"))
        if (const auto canvas = canvasObject->Get<Canvas>()) canvas->planeDistance += 1;
}

} // namespace

void UINotificationList2::OnEnable() {
    ListenWhileEnabled(EventsManager::OnNotificationCountChange, this, &UINotificationList2::Refresh);
    ListenWhileEnabled(EventsManager::OnGameStarted, this, &UINotificationList2::Init);
}

void UINotificationList2::Refresh() {
    const auto records = QLNotifications2::Instance().GetNotifications();
    if (records.empty()) return;
    const QLNotifications2::Record& newest = records.back();
    newest->Deactivate();
    UINotificationCounter::MarkedRead();
    pendingList.push_back(newest);
    ShowOnlyN();
}

int UINotificationList2::ShownRows() {
    int shown = 0;
    for (const Ref<Object>& row : content->Tree())
        if (row->name == "NotificationList(Clone)") ++shown;
    return shown;
}

void UINotificationList2::ShowOnlyN() {
    if (!content || pendingList.empty()) return;
    if (ShownRows() >= kRowsAtOnce) {
        After(kRetrySeconds, [this] { ShowOnlyN(); });
        return;
    }
    ShowRecord(notificationBox, *content, pendingList.front());
    pendingList.pop_front();
}

void UINotificationList2::Init() {
    if (content) DestroyChildrenLastFirst(*content);
    RaiseHudCanvas();
}

void UINotificationPopup::OnEnable() {
    if (!content) return;
    DestroyChildrenLastFirst(*content);
    const auto records = QLNotifications2::Instance().GetNotifications();
    // The newest first.
    const auto newest = records.rbegin();
    const auto shown = std::min<std::ptrdiff_t>(std::ssize(records), kShownRows);
    for (auto record = newest; record != newest + shown; ++record) {
        (*record)->Deactivate();
        ShowRecord(notificationBox, *content, *record);
    }
    if (shown > 0) UINotificationCounter::MarkedRead();
    RaiseHudCanvas();
}

} // namespace bw
