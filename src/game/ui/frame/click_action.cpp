#include "game/ui/frame/click_action.h"

#include "engine/widgets/controls/button.h"
#include "engine/widgets/controls/toggle.h"

namespace bw {

void ClickAction::OnCreate() {
    // Authored, so that a rule clearing the control's run-time actions leaves this one in place.
    if (const Ref<Button> button = Get<Button>()) button->onClick.authored.Add(this, &ClickAction::OnClick);
    else if (const Ref<Toggle> toggle = Get<Toggle>())
        toggle->onValueChanged.authored.Add(this, &ClickAction::OnClick);
}

} // namespace bw
