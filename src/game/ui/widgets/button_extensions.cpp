/*
 * Links input events to widgets: a mapped action submits the control on its object, a pointer that
 * leaves resets an animated button, and a click moves a scroll view. The action's listener is
 * added on enabling and taken away with the same arguments on disabling.
 */
#include "game/ui/widgets/button_extensions.h"

#include "engine/animation/animator.h"
#include "engine/widgets/controls/scroll_view.h"
#include "engine/widgets/controls/selectable.h"
#include "engine/widgets/focus.h"
#include "game/vehicles/input/ql_input_manager.h"

namespace bw {
namespace {

constexpr float kArrowStep = 0.25f;

} // namespace

void UIInputButton::OnEnable() {
    _input = QLInputManager::GetInstance();
    if (_input)
        _input->AddInputEventDelegate(this, &UIInputButton::OnKeyPress, InputEventType::ButtonJustPressed, actionName);
}

void UIInputButton::OnDisable() {
    if (_input)
        _input->RemoveInputEventDelegate(this, &UIInputButton::OnKeyPress, InputEventType::ButtonJustPressed,
                                         actionName);
}

void UIInputButton::OnKeyPress() {
    const Ref<Selectable> control = Get<Selectable>();
    if (control && control->IsInteractable() && Focus::Reaches(object())) control->Submit();
}

void ButtonAnimationFix::OnCreate() { animator = Get<Animator>(); }

void ButtonAnimationFix::OnPointerExit(const PointerEvent& /*event*/) {
    if (!animator) return;
    // A highlight trigger still waiting could otherwise take effect after the return to normal.
    animator->ResetTrigger("Highlighted");
    animator->SetTrigger("Normal");
}

void UIScrollArrow::OnPointerClick(const PointerEvent& /*event*/) {
    const Vec2 position = tweener->normalizedPosition();
    const bool left = scrollDirection == UIScrollDirection::LEFT;
    // From 0.5 a left click asks for 0.25 and a right click for 0.75; a left click at 0 is
    // ignored.
    if (!left || position.x > 0) tweener->ScrollTo(position + Vec2{left ? -kArrowStep : kArrowStep, 0});
}

} // namespace bw
