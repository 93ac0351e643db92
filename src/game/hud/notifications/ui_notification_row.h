#pragma once

#include "engine/scene/component.h"
#include "engine/widgets/pointer.h"
#include "game/hud/notifications/ql_notifications2.h"

namespace bw {

class Image;
class Text;

/// One message on the HUD, in the new-message rows or in the popup. A click hides it.
class UINotificationRow : public Component, public PressHandler {
public:
    QLNotifications2::Record notification; ///< Empty until a view hands one over.
    Ref<Text> text, date, hour;
    Ref<Image> image;                      ///< Left to the row's own art.
    bool removeNotifiactionOnTouch = false; ///< The click also takes the message out of the queue.

    void Refresh();
    void CloseNotification() { object().SetActive(false); }

private:
    void OnPointerClick(const PointerEvent& event) override;
};

/// Destroys its object once that is switched off, so that a row that has been read or has timed out is gone.
class UINotificationDeleteWhenNonActiv : public Component {
private:
    void OnDisable() override;
};

/// Switches its object off some seconds after each time it is shown: the timed end of a message or a banner.
class ShownForSeconds : public Component {
public:
    float seconds = 4;

private:
    void OnEnable() override {
        After(seconds, [this] { object().SetActive(false); });
    }
};

} // namespace bw
