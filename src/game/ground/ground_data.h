#pragma once

#include "engine/core/vector.h"
#include "engine/scene/resources.h"
#include "game/ground/vertex_set.h"

namespace bw {

/// What a `PartingGround` works out as it starts, kept so that another ground with the same mesh can read it instead.
/// Part (x, y) stands at y * (parts along x) + x.
class GroundData : public Asset {
public:
    struct VertLinks {
        VertexList connections;
    };
    struct MeshesData {
        std::vector<Vec3> verts;
        std::vector<int> triangles;
    };

    std::string groundName;
    std::vector<VertLinks> links;          ///< The neighbours of each vertex.
    std::vector<VertLinks> points;         ///< The vertices of each part.
    std::vector<MeshesData> meshes;        ///< The collider of each part.
    std::vector<VertLinks> trianglesOther; ///< The corners of each part's triangles, as vertices of the ground.
    int howManyParts = 0;                  ///< Along the shorter side; 0 until it is baked.
    bool isOverridable = false;            ///< The next ground to start bakes it afresh.
};

} // namespace bw
