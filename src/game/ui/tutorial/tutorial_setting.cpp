/*
 * Keeps the tutorial buttons in step with the stored setting, which each one compares with its own
 * `type`.
 */
#include "game/ui/tutorial/tutorial_setting.h"

#include "engine/widgets/controls/button.h"
#include "game/session/game_settings.h"

namespace bw {

void TutorialActive::OnCreate() {
    // The pair's own action, and no other, answers the button.
    if (const Ref<Button> button = Get<Button>()) {
        button->onClick.Clear();
        button->onClick.Add(this, &TutorialActive::ChangeTutorialState);
    }
}

void TutorialActive::ChangeTutorialState() {
    GameSettings::Instance().SetTutorialState(int(type));
    // The choice must be stored before this loop, because CheckState reads it back: after a click
    // on OFF (1), the ON button compares 0 with 1 and dims.
    for (const Ref<TutorialActive>& other : otherButtons)
        if (other) other->CheckState();
    Disable();
}

void TutorialActive::CheckState() {
    if (activeState) activeState->SetActive(int(type) != GameSettings::Instance().GetTutorialState());
}

void TutorialActive::Enable() {
    if (activeState) activeState->SetActive(true);
}

void TutorialActive::Disable() {
    if (activeState) activeState->SetActive(false);
}

} // namespace bw
