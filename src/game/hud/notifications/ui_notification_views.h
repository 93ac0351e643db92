#pragma once

#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "game/hud/notifications/ql_notifications2.h"

#include <deque>

namespace bw {

/// The rows that slide in as messages arrive: two at a time, the rest waiting their turn in arrival order.
class UINotificationList2 : public Component {
public:
    /// Seconds between two looks for a free place while two rows show.
    static constexpr float kRetrySeconds = 0.5f;
    static constexpr int kRowsAtOnce = 2;

    Template notificationBox; ///< Carries a `UINotificationRow`; its instances are named "NotificationList(Clone)".
    Ref<Object> content;
    std::deque<QLNotifications2::Record> pendingList; ///< Oldest first.

    void Refresh();
    void ShowOnlyN();
    void Init();

private:
    void OnEnable() override;
    int ShownRows();
};

/// The four newest messages, newest first, each time the notification button opens it.
class UINotificationPopup : public Component {
public:
    static constexpr int kShownRows = 4;

    Template notificationBox;
    Ref<Object> content;

private:
    void OnEnable() override;
};

} // namespace bw
