#pragma once

#include "engine/scene/component.h"

namespace bw {

class Animator;
class Toggle;

/// The base of the rows in the left column of the dealer, the stores and the project list.
class UILeftItem : public Component {
public:
    Ref<Toggle> toggleButton;
    Ref<Animator> animator; ///< May be absent: a toggle shows its own state.
    std::string normalTrigger = "Normal";
    std::string highlightedTrigger = "Highlighted";
    std::string pressedTrigger = "Pressed";
    std::string disabledTrigger = "Disabled";
    bool isOn = false;

    virtual void SetStatus(bool value);
    void CheckState();
    void ToggleChanged() {}

protected:
    void OnCreate() override;
};

} // namespace bw
