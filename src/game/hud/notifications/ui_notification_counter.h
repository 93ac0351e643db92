#pragma once

#include "engine/scene/component.h"

namespace bw {

class AudioSource;
class Text;

/// The badge on the notification button: how many messages no view has shown yet, with a sound when it grows.
class UINotificationCounter : public Component {
public:
    Ref<Object> counterGO;
    Ref<Text> counterText; ///< Without it the badge shows no number.
    Ref<AudioSource> audio;
    bool isOpen = false;
    int lastNotificationCount = 0;

    /// Raised by the views when they mark messages read. It is not the queue's change event, which would make the
    /// new-message rows show a message again.
    static inline StaticEvent<> OnMarkedRead;
    static void MarkedRead() { OnMarkedRead.Raise(); }

    /// Shows the unread count, and returns it.
    int Refresh();
    void NewNotification();
    void OpenNotifications();

private:
    void OnEnable() override;
    void OnStart() override { Refresh(); }
    void CountWithoutSound() { lastNotificationCount = Refresh(); }
};

} // namespace bw
