#pragma once

#include "engine/scene/component.h"

namespace bw {

class Button;
class Vehicle;

/// Shows the controls of one mode of a machine, such as "Drive" or "Work". It changes nothing on the machine.
class MachineSteeringSwitch : public Component {
public:
    struct MachineSteeringSwitchItem {
        Ref<Button> button;
        Ref<Object> container;
        Ref<Object> activeState, inactiveState;
        std::string name;
    };

    std::vector<MachineSteeringSwitchItem> items; ///< The first is for driving.
    int lastSelected = -1;                        ///< An index of `items`.
    bool hiddenStates = false;
    std::string vehicle; ///< The name under which the machine reports its modes.

    static constexpr int kModesTutorialPage = 14;

    /// Shows that item's controls, as the player's choice.
    void SelectItem(int index);
    void ChangeType(const std::string& vehicleName, const std::string& mode);

private:
    void OnCreate() override;
    void OnEnable() override;
    void Show(int index);
    /// Shows the mode that the newly driven vehicle is in, when that differs from what shows.
    void MatchVehicle(Vehicle& driven);
    void ListenToButtons();
};

} // namespace bw
