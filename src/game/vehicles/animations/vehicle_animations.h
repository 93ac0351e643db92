#pragma once

#include "engine/animation/animator.h"
#include "engine/input/input_map.h"

#include <functional>
#include <map>
#include <optional>

namespace bw {

class QLInputManager;

/// Animates parts of a vehicle's model straight from the mapped actions: each control binds an action's press,
/// release or axis to a parameter of the model's animator, and to callbacks of the scene. The vehicle enables it
/// while it is driven, so only the driven vehicle moves.
class VehicleAnimations : public Component {
public:
    enum class VehicleControlControlType { BUTTON = 0, AXIS = 1 };
    enum class VehicleControlButtonAction { DOWN = 0, UP = 1 };
    enum class VehicleControlParameterType { INT = 0, FLOAT = 1, BOOL = 2, TRIGGER = 3, TOGGLE = 4 };

    struct VehicleControl {
        std::string id; ///< Several controls may share one.
        bool isActive = true;
        VehicleControlControlType controlType = VehicleControlControlType::BUTTON;
        std::string buttonKeyName; ///< The mapped action.
        VehicleControlButtonAction action = VehicleControlButtonAction::DOWN;
        std::string parameterName; ///< Of the animator; none when empty.
        VehicleControlParameterType parameterType = VehicleControlParameterType::INT;
        int intParameterValue = 0;
        float floatParameterValue = 0;
        bool boolParameterValue = false; ///< For `TOGGLE`, its present state, which each press turns over.
        std::string triggerParameterValue;
        std::vector<std::function<void()>> events; ///< Run after the parameter, active or not.
    };

    struct VehicleAnimationDefaultValue {
        std::string stateName;
        std::string layerName;
        float normalizedTime = 0;
    };

    std::vector<VehicleControl> controls;
    std::vector<VehicleAnimationDefaultValue> defaultStates; ///< Played when the vehicle is made.

    void SetState(const std::string& state, const std::string& layer, float normalizedTime);
    AnimatorStateInfo GetCurrentState(const std::string& layer) const;
    /// The first with that id; null when there is none.
    VehicleControl* GetControlById(std::string_view id);
    // Spelled so, for the scene callbacks that name them.
    void EnableAnimtion(std::string_view id);
    void DisableAnimtion(std::string_view id);

    void OnButtonDown(const InputActionEvent& event);
    void OnButtonUp(const InputActionEvent& event);
    void OnAxisUpdate(const InputActionEvent& event);

private:
    using Registration = std::pair<std::string, InputEventType>;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnButton(const InputActionEvent& event, VehicleControlButtonAction pressed);
    /// An axis sets its value; a button sets the control's own.
    void Apply(VehicleControl& control, std::optional<float> axis);
    static Registration RegistrationOf(const VehicleControl& control);
    void Register(const VehicleControl& control);
    void Unregister(const VehicleControl& control);

    Ref<Animator> _animator;
    Ref<QLInputManager> _input;
    /// How many active controls want each action's event. Each is listened to once, however many share it, so that
    /// a press reaches every control once.
    std::map<Registration, int> registrations;
};

/// Stops a clip at whichever end it reaches, when the state is played forwards or backwards by its speed parameter.
class VehicleAnimationBehaviour : public StateBehaviour {
public:
    std::string pauseParameter; ///< The state's speed parameter.

    void OnStateUpdate(Animator& animator, const AnimatorStateInfo& state, int layer) override;
};

} // namespace bw
