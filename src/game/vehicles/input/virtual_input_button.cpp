#include "game/vehicles/input/virtual_input_button.h"

#include "game/vehicles/input/ql_input_manager.h"

namespace bw {

VirtualInputButton::VirtualInputButton() {
    focusable = false;
    onPress.Add(this, &VirtualInputButton::Press);
    onRelease.Add(this, &VirtualInputButton::LetGo);
}

float VirtualInputButton::ActionValue() const {
    const Ref<QLInputManager> input = QLInputManager::GetInstance();
    return input ? input->GetAxis(destinationButtonOrAxisName) : 0;
}

void VirtualInputButton::Press() {
    isPressed = true;
    isDirty = false;
    if (useAxis) axis = ActionValue();
    else InputMap::SetVirtual(simulatedButtonOrAxisName, 1);
}

void VirtualInputButton::LetGo() {
    isPressed = false;
    isDirty = true;
    if (!useAxis) InputMap::SetVirtual(simulatedButtonOrAxisName, 0);
}

void VirtualInputButton::OnFrame() {
    if (!useAxis || Time::Frame() % std::max(std::abs(framesPerRefresh), 1) != 0) return;
    if (isPressed) RampUp();
    else if (isDirty) RampBack();
}

void VirtualInputButton::RampUp() {
    if (std::abs(axis) >= 1) return;
    axis = Clamp(axis + axisStepPerSec * Time::Delta(), -1, 1);
    InputMap::SetVirtual(simulatedButtonOrAxisName, axis);
}

void VirtualInputButton::RampBack() {
    // A key or another button has taken the action over. Let go of the virtual element, unless another button
    // holds it now, or the action would keep this value once the key comes up.
    if (axis == 0 || axis != ActionValue()) {
        if (InputMap::VirtualValue(simulatedButtonOrAxisName) == axis)
            InputMap::SetVirtual(simulatedButtonOrAxisName, 0);
        axis = 0;
        isDirty = false;
        return;
    }
    axis = MoveTowards(axis, 0, std::abs(axisStepPerSec) * Time::Delta());
    InputMap::SetVirtual(simulatedButtonOrAxisName, axis);
}

void VirtualInputButton::OnDisable() {
    Selectable::OnDisable();
    isDirty = false;
    if (std::exchange(axis, 0) != 0) InputMap::SetVirtual(simulatedButtonOrAxisName, 0);
}

} // namespace bw
