#pragma once

#include "engine/render/mesh.h"
#include "engine/scene/component.h"

namespace bw {

/// A level builder's tool: a flat grid in the x-y plane, centred on its object, with its points shaken a little if
/// wanted, shown by the object's renderer. Run on demand, never by the game.
class MeshGenerator : public Component {
public:
    int sizeX = 4, sizeY = 4; ///< Points along each side. The points are numbered along y first.
    float distance = 1;       ///< Between neighbouring points.
    float distanceY = -1;     ///< Along the second axis; -1 takes `distance`.
    float randomOffset = 0;   ///< The most that a point moves, as a share of the spacing.

    MeshPtr m;
    std::vector<Vec3> verts;
    std::vector<Vec3> normals; ///< Left empty: the mesh works out its own.
    std::vector<int> triangles;
    std::vector<Vec2> uvs;

    void Generate();
};

} // namespace bw
