#pragma once

#include "engine/scene/component.h"

namespace bw {

class Excavator;
class Toggle;

/// A toggle of the excavator's work controls that sends one action each time it is worked, such as changing the tool.
class UIExcavatorToggle : public Component {
public:
    Ref<Toggle> toggle;
    std::string eventName;
    bool isPositive = true;
    bool onlyUp = false;
    Ref<Excavator> excavator;

    void ToggleChanged();
};

} // namespace bw
