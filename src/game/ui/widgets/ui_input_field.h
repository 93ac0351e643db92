#pragma once

#include "engine/scene/component.h"

namespace bw {

class Animator;

/// Tells an animator when the input field on its object gains and loses the focus.
class UIInputField : public Component {
public:
    Ref<Animator> animator;
    std::string inactiveState = "inactive";
    std::string activeState = "active";

private:
    void OnEnable() override;
};

} // namespace bw
