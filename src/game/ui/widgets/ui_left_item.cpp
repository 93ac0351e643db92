#include "game/ui/widgets/ui_left_item.h"

#include "engine/animation/animator.h"
#include "engine/widgets/controls/toggle.h"

namespace bw {

void UILeftItem::OnCreate() {
    toggleButton = Get<Toggle>();
    animator = Get<Animator>();
}

void UILeftItem::SetStatus(bool value) {
    // A row under a hidden list has not been created yet.
    if (!toggleButton) toggleButton = Get<Toggle>();
    toggleButton->SetOn(value);
    isOn = value;
    CheckState();
}

void UILeftItem::CheckState() {
    if (animator) animator->SetTrigger(isOn ? pressedTrigger : normalTrigger);
}

} // namespace bw
