#pragma once

#include "engine/scene/component.h"

namespace bw {

/// Pins the centre of mass of its object's body to a marker.
class SetCenterOfMass : public Component {
public:
    Ref<Object> newCoM;

private:
    void OnLateFrame() override;
};

} // namespace bw
