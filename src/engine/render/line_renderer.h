#pragma once

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/visual.h"

namespace bw {

/// A line through points, of one width from every side: a rope, a strap, a route on the map.
class LineRenderer : public Visual {
public:
    std::vector<Vec3> points;
    bool useWorldSpace = true; ///< Otherwise the points are in the object's space.
    bool loop = false;
    float width = 0.05f; ///< Metres.
    Color color = kBlack;
    MaterialPtr material; ///< Unlit when there is none.

    void Collect(DrawList& list) const override;
};

} // namespace bw
