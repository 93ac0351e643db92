#pragma once

#include "engine/widgets/widget_event.h"
#include "game/ui/frame/click_action.h"

namespace bw {

/// Holds the one action that the next press of a back control will run.
class WindowsManager : public Component {
public:
    static Ref<WindowsManager> Instance();

    /// Replaces any action that is pending.
    void RegisterEvents(WidgetEvent<>& events) { backEvents = events; }
    /// Runs the pending list once, and takes its run-time actions away.
    void InvokeRegisteredEvents();

private:
    Ref<WidgetEvent<>> backEvents;
};

/// A click makes `onBackEvents` the pending back action.
class WindowBackRegister : public ClickAction {
public:
    WidgetEvent<> onBackEvents;

    void OnClick() override;
};

/// A click runs the pending back action.
class WindowBackInvoke : public ClickAction {
public:
    void OnClick() override;
};

} // namespace bw
