#include "game/ui/frame/windows_manager.h"

#include "engine/scene/find.h"

namespace bw {

Ref<WindowsManager> WindowsManager::Instance() { return FindCached<WindowsManager>(); }

void WindowsManager::InvokeRegisteredEvents() {
    if (!backEvents) return;
    // Cleared first, so that an action which registers a new back action keeps it.
    const Ref<WidgetEvent<>> pending = std::exchange(backEvents, nullptr);
    pending->Raise();
    if (pending) pending->Clear();
}

void WindowBackRegister::OnClick() {
    if (const Ref<WindowsManager> windows = WindowsManager::Instance()) windows->RegisterEvents(onBackEvents);
}

void WindowBackInvoke::OnClick() {
    if (const Ref<WindowsManager> windows = WindowsManager::Instance()) windows->InvokeRegisteredEvents();
}

} // namespace bw
