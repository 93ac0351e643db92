#pragma once

#include "engine/core/color.h"
#include "engine/widgets/pointer.h"
#include "engine/widgets/widget_event.h"
#include "engine/widgets/widget_rect.h"

namespace bw {

class Graphic;

/// The base of the controls: it can be hovered, pressed, focused and disabled, and shows which of these it is.
class Selectable : public Widget, public PressHandler, public HoverHandler {
public:
    Ref<Graphic> targetGraphic; ///< Takes the tints.
    Color hoverTint{1.12f, 1.12f, 1.12f, 1};
    Color pressedTint{0.78f, 0.78f, 0.78f, 1};
    float disabledAlpha = 0.4f; ///< Of everything on and below the object, while it is not interactable.
    bool focusable = true;

    Event<> onPress;
    Event<> onRelease; ///< Follows every press, also when the control is hidden under the finger.
    Event<bool> onFocusChanged;

    bool interactable() const { return interactable_; }
    void SetInteractable(bool interactable);
    /// Also enabled, and below no `WidgetGroup` that forbids it.
    bool IsInteractable() const;
    bool pressed() const { return pressingPointer_.has_value(); }
    bool focused() const;

    /// The confirming key or button, while it has the focus.
    virtual void Submit() {}
    /// A direction key, while it has the focus. True when the control has used it, so that the focus stays.
    virtual bool Nudge(Vec2 /*direction*/) { return false; }

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;

protected:
    void OnDisable() override;
    /// Whether this is the pointer that holds the control. Further fingers on it are ignored.
    bool IsHeldBy(const PointerEvent& event) const { return pressingPointer_ == event.pointerId; }

private:
    void Release();
    void ShowState();

    std::optional<int> pressingPointer_;
    bool interactable_ = true;
    bool hovered_ = false;
};

} // namespace bw
