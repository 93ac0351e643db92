#pragma once

#include "engine/render/mesh.h"
#include "engine/scene/component.h"

namespace bw {

/// One straight run of a fence: a flat strip, seen from both sides, of panels as long as a pattern panel and as
/// textured as it, from the strip's object along its forward axis.
class ProceduralFance : public Component {
public:
    /// The pattern's axis along which a panel's length is measured.
    enum class Direction { Forward = 0, Right = 1 };

    Direction meshForwardDirection = Direction::Right;
    MeshPtr connector; ///< The pattern panel; the strip's own mesh when none.
    Vec3 exten;        ///< Half the pattern's size.
    bool showGizmos = false;
    // Only ever widened, so a strip made again keeps the extremes of every pattern that it has seen.
    float maxX = std::numeric_limits<float>::lowest(), minX = std::numeric_limits<float>::max();
    float length = 0; ///< Of one panel.
    std::vector<Vec3> verts;
    float partLen = 0;
    float generatedHeight = 0;
    MeshPtr newMesh;
    std::vector<Vec3> newVerts;
    std::vector<Vec2> oldUV;
    Vec2 maxUV{0, 0}, minUV{1, 1}; ///< The pattern's texture rectangle.
    Ref<Object> originPoint;      ///< The corner at which the strip starts.

    /// Makes the strip `stripLength` long: whole panels, and a shortened last one that shows part of the texture.
    void Generate(float stripLength);

private:
    void MeasurePattern();
};

} // namespace bw
