/*
 * Switches control layouts to match the player's settings, once on enabling and again at each
 * change of settings. The call on enabling picks up changes made while the object was disabled.
 */
#include "game/hud/driving/steering_layouts.h"

#include "game/session/game_settings.h"

namespace bw {

void SteeringUI::OnEnable() {
    ListenWhileEnabled(GameSettings::OnGameSettingsChanged, this, &SteeringUI::Apply);
    Apply();
}

void SteeringUI::Apply() {
    const int chosen = GameSettings::Instance().GetSteeringValue();
    // A value of 1 shows the second layout; a value beyond the list hides them all.
    for (int index = 0; index < Count(steeringTypes); ++index)
        if (const Ref<Object> layout = steeringTypes[index]) layout->SetActive(index == chosen);
}

void ExcavatorSteeringType::OnEnable() {
    ListenWhileEnabled(GameSettings::OnGameSettingsChanged, this, &ExcavatorSteeringType::Apply);
    Apply();
}

void ExcavatorSteeringType::Apply() {
    const int chosen = int(GameSettings::Instance().GetExcavatorSteering());
    // Matched by the label's number, not its place, so the list may be in any order.
    for (const SteeringLabel& label : steeringTypes)
        if (label.controls) label.controls->SetActive(label.steeringType == chosen);
}

} // namespace bw
