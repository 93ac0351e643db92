#pragma once

#include "engine/scene/component.h"

namespace bw {

/// A component that acts when the button or toggle on its object is worked, by a finger, a key or a controller.
class ClickAction : public Component {
public:
    virtual void OnClick() = 0;

protected:
    void OnCreate() override;
};

} // namespace bw
