#pragma once

#include "engine/scene/component.h"

namespace bw {

class Animator;

/// A ring that its animator fills: the float "ProgressValue" says how far, and the trigger "Animate" when.
class UIProgressCircle : public Component {
public:
    Ref<Animator> animator;

    /// `delay` is in game seconds.
    void Animate(float value, float delay);

private:
    void OnCreate() override;
    Routine WaitAfterTime(float delay);
};

} // namespace bw
