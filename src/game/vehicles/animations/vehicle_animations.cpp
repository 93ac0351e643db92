/*
 * Turns mapped input actions into animator parameters and callbacks. Enabling counts each active
 * control under its action and event type, and only the first of a kind adds a listener. The
 * handlers then search the controls for those that fit the event and apply them, and disabling
 * takes the counts back. While the component listens, `isActive` has to change through
 * `EnableAnimtion` and `DisableAnimtion`, or the counts no longer match the controls.
 */
#include "game/vehicles/animations/vehicle_animations.h"

#include "game/vehicles/input/ql_input_manager.h"

namespace bw {
namespace {

using ControlType = VehicleAnimations::VehicleControlControlType;
using ButtonAction = VehicleAnimations::VehicleControlButtonAction;
using ParameterType = VehicleAnimations::VehicleControlParameterType;

constexpr int kPlayer = 0;

} // namespace

void VehicleAnimations::OnCreate() {
    // Fetched before the loop, since `SetState` does nothing without an animator.
    _animator = Get<Animator>();
    for (const VehicleAnimationDefaultValue& state : defaultStates)
        SetState(state.stateName, state.layerName, state.normalizedTime);
}

void VehicleAnimations::SetState(const std::string& state, const std::string& layer, float normalizedTime) {
    if (_animator) _animator->Play(state, layer, normalizedTime);
}

AnimatorStateInfo VehicleAnimations::GetCurrentState(const std::string& layer) const {
    if (!_animator) return {};
    // A negative layer index becomes 0, the first layer.
    return _animator->GetCurrentState(std::max(0, _animator->GetLayerIndex(layer)));
}

// The pointer reaches into `controls`, so it is invalid once that vector reallocates.
VehicleAnimations::VehicleControl* VehicleAnimations::GetControlById(std::string_view id) {
    for (VehicleControl& control : controls)
        if (control.id == id) return &control;
    return nullptr;
}

// Listening.

void VehicleAnimations::OnEnable() {
    const Ref<QLInputManager> manager = QLInputManager::GetInstance();
    // Without a ready manager nothing is registered here; the next enabling tries again.
    if (!manager || !manager->IsReady()) return;
    _input = manager;
    for (const VehicleControl& control : controls)
        if (control.isActive) Register(control);
}

void VehicleAnimations::OnDisable() {
    if (!_input) return;
    for (const VehicleControl& control : controls)
        if (control.isActive) Unregister(control);
    // Drops any counts left over, so that the next enabling starts from none.
    registrations.clear();
}

void VehicleAnimations::EnableAnimtion(std::string_view id) {
    for (VehicleControl& control : controls) {
        if (control.id != id || control.isActive) continue;
        // While the component is disabled only the flag changes, and `OnEnable` registers the
        // control later.
        if (_input && activeAndEnabled()) Register(control);
        control.isActive = true;
    }
}

void VehicleAnimations::DisableAnimtion(std::string_view id) {
    for (VehicleControl& control : controls) {
        if (control.id != id || !control.isActive) continue;
        if (_input && activeAndEnabled()) Unregister(control);
        control.isActive = false;
    }
}

VehicleAnimations::Registration VehicleAnimations::RegistrationOf(const VehicleControl& control) {
    // For an axis the control's `action` plays no part in the key.
    if (control.controlType == ControlType::AXIS) return {control.buttonKeyName, InputEventType::AxisActive};
    return {control.buttonKeyName, control.action == ButtonAction::DOWN ? InputEventType::ButtonJustPressed
                                                                        : InputEventType::ButtonJustReleased};
}

void VehicleAnimations::Register(const VehicleControl& control) {
    const auto [action, type] = RegistrationOf(control);
    // Of two controls with the same key, the first finds 0 and adds the listener; the second finds
    // 1, leaves 2 and returns.
    if (registrations[{action, type}]++ > 0) return;
    switch (type) {
    case InputEventType::AxisActive:
        _input->AddInputEventDelegate(this, &VehicleAnimations::OnAxisUpdate, type, action, kPlayer);
        break;
    case InputEventType::ButtonJustPressed:
        _input->AddInputEventDelegate(this, &VehicleAnimations::OnButtonDown, type, action, kPlayer);
        break;
    default: _input->AddInputEventDelegate(this, &VehicleAnimations::OnButtonUp, type, action, kPlayer); break;
    }
}

void VehicleAnimations::Unregister(const VehicleControl& control) {
    const auto [action, type] = RegistrationOf(control);
    const auto found = registrations.find({action, type});
    // From a count of 2, the first call leaves 1 and keeps the listener; the second reaches 0 and
    // removes it. A key that was never counted is ignored.
    if (found == registrations.end() || --found->second > 0) return;
    registrations.erase(found);
    switch (type) {
    case InputEventType::AxisActive:
        _input->RemoveInputEventDelegate(this, &VehicleAnimations::OnAxisUpdate, type, action, kPlayer);
        break;
    case InputEventType::ButtonJustPressed:
        _input->RemoveInputEventDelegate(this, &VehicleAnimations::OnButtonDown, type, action, kPlayer);
        break;
    default: _input->RemoveInputEventDelegate(this, &VehicleAnimations::OnButtonUp, type, action, kPlayer); break;
    }
}

// Acting.

void VehicleAnimations::OnButtonDown(const InputActionEvent& event) { OnButton(event, ButtonAction::DOWN); }
void VehicleAnimations::OnButtonUp(const InputActionEvent& event) { OnButton(event, ButtonAction::UP); }

void VehicleAnimations::OnButton(const InputActionEvent& event, VehicleControlButtonAction pressed) {
    for (VehicleControl& control : controls)
        if (control.action == pressed && control.buttonKeyName == event.actionName) Apply(control, std::nullopt);
}

void VehicleAnimations::OnAxisUpdate(const InputActionEvent& event) {
    for (VehicleControl& control : controls)
        if (control.controlType == ControlType::AXIS && control.buttonKeyName == event.actionName)
            Apply(control, event.axis);
}

void VehicleAnimations::Apply(VehicleControl& control, std::optional<float> axis) {
    if (_animator && control.isActive && !control.parameterName.empty()) {
        Animator& animator = *_animator;
        const std::string& name = control.parameterName;
        // An axis value goes into a float parameter, whatever `parameterType` says.
        if (axis) {
            animator.SetFloat(name, *axis);
        } else {
            switch (control.parameterType) {
            case ParameterType::INT: animator.SetInteger(name, control.intParameterValue); break;
            case ParameterType::FLOAT: animator.SetFloat(name, control.floatParameterValue); break;
            case ParameterType::BOOL: animator.SetBool(name, control.boolParameterValue); break;
            // The trigger's name comes from `triggerParameterValue`, but `parameterName` must
            // still be filled in to get this far.
            case ParameterType::TRIGGER: animator.SetTrigger(control.triggerParameterValue); break;
            case ParameterType::TOGGLE:
                // The field holds the toggle's present state, so the first press of one that is off turns it on.
                control.boolParameterValue = !control.boolParameterValue;
                animator.SetBool(name, control.boolParameterValue);
                break;
            }
        }
    }
    // Stands outside the test above, so callbacks also run without an animator or a parameter
    // name. Those of an inactive control run only while an active one keeps the same event
    // listened to.
    for (const std::function<void()>& callback : control.events) callback();
}

// Pins the clip to the end it has reached and sets its speed parameter to 0. At speed 1, a time of
// 0.995 is moved on to 1; at speed -1, a time of -0.01 is moved back to 0. Once the speed is 0
// neither branch applies, so the clip is not restarted at every update.
void VehicleAnimationBehaviour::OnStateUpdate(Animator& animator, const AnimatorStateInfo& state, int layer) {
    constexpr float kAtEnd = 0.99f;
    if (state.normalizedTime >= kAtEnd && state.speedMultiplier == 1) {
        animator.Play(std::string(state.name), layer, 1.0f);
        animator.SetFloat(pauseParameter, 0);
    } else if (state.normalizedTime < 0 && state.speedMultiplier == -1) {
        animator.Play(std::string(state.name), layer, 0.0f);
        animator.SetFloat(pauseParameter, 0);
    }
}

} // namespace bw
