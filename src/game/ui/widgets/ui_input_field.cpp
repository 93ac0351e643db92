/*
 * Turns each focus change into an animator trigger while enabled; a `Selectable` must be on the
 * same object.
 */
#include "game/ui/widgets/ui_input_field.h"

#include "engine/animation/animator.h"
#include "engine/widgets/controls/selectable.h"

namespace bw {

void UIInputField::OnEnable() {
    ListenWhileEnabled(Get<Selectable>()->onFocusChanged, this,
                       [this](bool focused) { animator->SetTrigger(focused ? activeState : inactiveState); });
}

} // namespace bw
