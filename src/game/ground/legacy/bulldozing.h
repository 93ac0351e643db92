#pragma once

#include "game/construction/tasks/building_task.h"
#include "game/ground/vertex_set.h"

namespace bw {

class BuildingGround;
class MeshCollider;

/// The older slab step: a pit ground of its own that sinks one vertex at a time, with debris rising on the ground
/// below. The game breaks slabs with `BulldozingGround`; this stays for scenes and tools.
class Bulldozing : public BuildingTask {
public:
    Ref<BuildingGround> ground;      ///< The slab, on this object; found when started.
    Ref<BuildingGround> otherGround; ///< Where the debris rises.
    // Settings of the older step that no operation reads.
    float foundationHeight = 0.6f, lowerLimit = 0.5f, upperLimit = 0.7f; ///< Metres.
    int textureSize = 128, vertsRadious = 3, pixelsRadious = 20;
    bool raiseFoundation = true;

    VertexSet diggableVerts; ///< Emptied when started.

    /// Sinks the slab's vertex nearest to the point by `crushingSpeed` metres, and raises debris on the ground below.
    void Crush(Vec3 worldSpacePosition, Ref<MeshCollider> hitMeshCollider, float crushingSpeed);

private:
    void OnStart() override;
};

} // namespace bw
