/*
 * Finds the parts of list rows on their own objects, and shows a sell button's tooltip while the
 * pointer is over it. `Build` must run before the stored animator and button are used.
 */
#include "game/ui/widgets/row_parts.h"

#include "engine/animation/animator.h"
#include "engine/widgets/controls/button.h"

namespace bw {

Ref<Button> UIButtonData::button() const { return Get<Button>(); }

void UIBuyButton::Build() {
    animator = Get<Animator>();
    button = Get<Button>();
}

void UISellButton::Build() {
    animator = Get<Animator>();
    button = Get<Button>();
    if (tooltip) tooltip->SetActive(false);
}

void UISellButton::OnPointerEnter(const PointerEvent& /*event*/) {
    if (showTooltip && tooltip) tooltip->SetActive(true);
}

void UISellButton::OnPointerExit(const PointerEvent& /*event*/) {
    if (showTooltip && tooltip) tooltip->SetActive(false);
}

} // namespace bw
