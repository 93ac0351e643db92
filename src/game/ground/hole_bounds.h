#pragma once

#include "engine/scene/component.h"

namespace bw {

class Ground;

/// Marks where work on a ground counts: inside its capsule collider, or, if it has a box collider, inside its meshes.
class HoleBounds : public Component {
public:
    bool used = false;

    void Init(Ref<Ground> ground);
};

} // namespace bw
