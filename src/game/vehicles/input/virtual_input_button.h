#pragma once

#include "engine/widgets/controls/selectable.h"

namespace bw {

/// An on-screen button that works an action of the input-mapping layer: as a button, or as an axis that ramps.
class VirtualInputButton : public Selectable {
public:
    bool useAxis = false;
    float axisStepPerSec = 0.5f; ///< Negative to ramp towards -1.
    int framesPerRefresh = 1;
    std::string simulatedButtonOrAxisName;   ///< The element of the virtual controller, named after its action.
    std::string destinationButtonOrAxisName; ///< The action that is read back.

    VirtualInputButton();

private:
    void OnFrame() override;
    void OnDisable() override;

    void Press();
    void LetGo();
    void RampUp();
    void RampBack();
    float ActionValue() const;

    bool isPressed = false;
    bool isDirty = false; ///< The axis has yet to return to 0.
    float axis = 0;
};

} // namespace bw
