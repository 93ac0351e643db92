#pragma once

#include "engine/render/mesh.h"
#include "engine/scene/component.h"

namespace bw {

/// A developer's test surface: a fixed square of 10 m on the object's renderer.
class DrawRoad : public Component {
public:
    MeshPtr mesh;

    void Generate();
};

} // namespace bw
