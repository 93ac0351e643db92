#pragma once

#include "engine/scene/component.h"

namespace bw {

/// Stands its object on the ground below it.
class MoveToGround : public Component {
public:
    void Move(Vec3 position);

private:
    void OnStart() override { Move(transform().position()); }
};

} // namespace bw
