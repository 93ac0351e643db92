/*
 * Shows a build button as open or refused and lets its tooltip follow the pointer in the refused
 * state.
 */
#include "game/ui/projects/ui_build_button.h"

#include "engine/animation/animator.h"
#include "engine/widgets/controls/button.h"
#include "engine/widgets/graphics/text.h"

namespace bw {

// Needs tooltipText and showTooltip set first, and another call after either changes: this also
// hides a tooltip left open.
void UIBuildButton::Build() {
    if (!animator) animator = Get<Animator>();
    if (!button) button = Get<Button>();
    if (tooltipTextField) tooltipTextField->SetText(tooltipText);
    if (tooltip) tooltip->SetActive(false);
    if (button) button->SetInteractable(true);
    if (animator) animator->SetBool("CanBuy", !showTooltip);
}

void UIBuildButton::OnPointerEnter(const PointerEvent& /*event*/) {
    if (showTooltip && tooltip) tooltip->SetActive(true);
}

void UIBuildButton::OnPointerExit(const PointerEvent& /*event*/) {
    if (showTooltip && tooltip) tooltip->SetActive(false);
}

} // namespace bw
