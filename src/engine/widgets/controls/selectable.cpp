/*
 * Tracks which pointer holds a control and whether the mouse is over it, and tints the target
 * graphic to match. A press is accepted only while the control is interactable. Pointer up,
 * `SetInteractable(false)` and disabling all end it through `Release`.
 */
#include "engine/widgets/controls/selectable.h"

#include "engine/input/input.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/focus.h"
#include "engine/widgets/graphics/graphic.h"

namespace bw {

void Selectable::SetInteractable(bool interactable) {
    interactable_ = interactable;
    if (!interactable) Release();
    ShowState();
}

bool Selectable::IsInteractable() const {
    const auto forbids = [](Ref<WidgetGroup> group) { return group->enabled() && !group->interactable; };
    // One enabled group that forbids it is enough, however far up; a disabled group has no say.
    return interactable_ && activeAndEnabled() &&
           std::ranges::none_of(object().GetAllInParents<WidgetGroup>(), forbids);
}

bool Selectable::focused() const { return Focus::Current() == this; }

void Selectable::OnPointerDown(const PointerEvent& event) {
    // A second pointer cannot take over a control that is already held.
    if (pressed() || !IsInteractable()) return;
    pressingPointer_ = event.pointerId;
    ShowState();
    onPress.Raise();
}

void Selectable::OnPointerUp(const PointerEvent& event) {
    if (IsHeldBy(event)) Release();
}

void Selectable::OnPointerEnter(const PointerEvent& event) {
    // Only the mouse hovers, so a touch leaves no hover tint behind.
    hovered_ = event.pointerId == Input::kMouse;
    ShowState();
}

void Selectable::OnPointerExit(const PointerEvent& /*event*/) {
    hovered_ = false;
    ShowState();
}

void Selectable::OnDisable() {
    hovered_ = false;
    Release();
    ShowState();
}

void Selectable::Release() {
    // Clears the pointer before raising the event, so listeners already see the control as not
    // pressed, and a later call for the same press does nothing.
    if (!std::exchange(pressingPointer_, std::nullopt)) return;
    ShowState();
    onRelease.Raise();
}

void Selectable::ShowState() {
    if (targetGraphic) targetGraphic->tint = pressed() ? pressedTint : hovered_ && interactable_ ? hoverTint : kWhite;
}

} // namespace bw
