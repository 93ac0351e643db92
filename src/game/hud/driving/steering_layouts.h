#pragma once

#include "engine/scene/component.h"

namespace bw {

/// Shows the one of its layouts whose index is the steering that the player chose in the settings.
class SteeringUI : public Component {
public:
    RefList<Object> steeringTypes;

private:
    void OnEnable() override;
    void Apply();
};

/// The controls of one excavator layout.
struct SteeringLabel {
    Ref<Object> controls;
    int steeringType = 0; ///< Of `GameSettings::ExcavatorSteering`.
};

/// Shows the arm's controls in the layout that the player chose: default, ISO or SAE.
class ExcavatorSteeringType : public Component {
public:
    std::vector<SteeringLabel> steeringTypes;

private:
    void OnEnable() override;
    void Apply();
};

} // namespace bw
