/*
 * Shows one item's controls and hides the others'. Button presses and reported modes go through
 * SelectItem, which also triggers the tutorial page; changes of vehicle go straight to Show, as
 * they are not the player's choice. lastSelected records what shows.
 */
#include "game/hud/driving/machine_steering_switch.h"

#include "engine/widgets/controls/button.h"
#include "game/hud/tracked_site.h"
#include "game/session/events/events_manager.h"
#include "game/ui/tutorial/tutorial_manager.h"
#include "game/vehicles/vehicle.h"

namespace bw {

void MachineSteeringSwitch::OnCreate() {
    if (items.empty()) object().SetActive(false);
}

void MachineSteeringSwitch::OnEnable() {
    ListenToButtons();
    // Only the first enabling finds -1 here; later ones keep the earlier choice until MatchVehicle
    // compares it with the driven vehicle.
    if (!items.empty() && lastSelected < 0) Show(0);
    ListenWhileEnabled(EventsManager::OnChangeSteeringType, this, &MachineSteeringSwitch::ChangeType);
    ListenWhileEnabled(EventsManager::OnChangeVehicle, this, &MachineSteeringSwitch::MatchVehicle);
    if (const Ref<Vehicle> driven = DrivenVehicle()) MatchVehicle(*driven);
}

void MachineSteeringSwitch::ListenToButtons() {
    // Run-time listeners only: the "ChangeMode" that a mode button sends is authored, and stays.
    for (int index = 0; index < Count(items); ++index) {
        const Ref<Button> button = items[index].button;
        if (!button) continue;
        // This runs at every enabling, so without the clearing a press would call SelectItem once
        // for each time the object had been enabled.
        button->onClick.Clear();
        button->onClick.Add(this, [this, index] { SelectItem(index); });
    }
}

void MachineSteeringSwitch::SelectItem(int index) {
    if (index < 0 || index >= Count(items)) return;
    Show(index);
    // The page that explains the modes closes once the player has used one.
    TutorialManager::TriggerTutorial(kModesTutorialPage, true);
}

// The index must be valid, as it is not checked here. Everything is switched off in the loop and
// the current item switched on afterwards, so a container shared by two items ends up visible
// whatever their order.
void MachineSteeringSwitch::Show(int index) {
    const MachineSteeringSwitchItem& current = items[index];
    for (const MachineSteeringSwitchItem& item : items) {
        // With hiddenStates, choosing an item that has a button hides the buttons of all items;
        // choosing one without a button brings them back.
        if (hiddenStates && item.button) item.button->object().SetActive(!current.button);
        if (item.container) item.container->SetActive(false);
        if (item.activeState && current.activeState) {
            item.activeState->SetActive(false);
            if (item.inactiveState) item.inactiveState->SetActive(true);
        }
    }
    if (current.container) current.container->SetActive(true);
    if (current.activeState) {
        current.activeState->SetActive(true);
        if (current.inactiveState) current.inactiveState->SetActive(false);
    }
    lastSelected = index;
}

void MachineSteeringSwitch::ChangeType(const std::string& vehicleName, const std::string& mode) {
    // Reports from other machines are ignored, since they may use the same mode names.
    if (vehicleName != vehicle) return;
    for (int index = 0; index < Count(items); ++index)
        if (items[index].name == mode) SelectItem(index);
}

void MachineSteeringSwitch::MatchVehicle(Vehicle& driven) {
    // The first item drives; a machine at work shows the second.
    const int wanted = driven.isWorking && Count(items) > 1 ? 1 : 0;
    // A third item gives way too: with index 2 showing and a working machine driven, wanted is 1
    // and the second item is shown.
    if (wanted != lastSelected) Show(wanted);
}

} // namespace bw
