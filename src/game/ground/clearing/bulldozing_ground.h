#pragma once

#include "game/ground/parting_ground.h"

namespace bw {

class BuildingGround;
class RollingGround;

/// An old slab that lies over a site's pit, and the step of breaking it. Its debris is left for the rolling step.
class BulldozingGround : public PartingGround {
public:
    Ref<BuildingGround> otherGround; ///< Where the debris falls. When empty, the building's pit.
    float maxDebrieHeight = 0.4f;    ///< Metres.

    Ref<RollingGround> rolling;
    VertexSet changedVertsList; ///< The pit's vertices that carry debris.
    int changedVertsInOther = 0;
    int crushedVerts = 0;

    void Init() override;
    void Finish(bool skipped) override;
    using PartingGround::LoadVariables;
    void LoadVariables(const PlotData& record) override;

    /// Sinks the slab within `range` of a point by `crushingSpeed` metres. False when nothing was left to sink.
    bool Crush(Vec3 worldSpacePosition, float range, float crushingSpeed);
    void UpdateMesh();

private:
    Ref<RollingGround> FindRolling() const;
    /// The slab's vertex nearest a local point, and those within `range` of it, found through the links from that one.
    VertexList VerticesInRange(Vec3 localPoint, float range) const;
    void DropDebrisUnder(int vertex, float crushingSpeed);
    void ScatterDebris();
    Routine Restore(std::vector<float> pitHeights, std::vector<float> slabHeights);
    void RestoreDebris(const std::vector<float>& heights);
    void RestoreSlab(const std::vector<float>& heights);
    void PaintCracks();
    void ReportProgress();

    bool loadingCracks = false;
};

/// Sinks a vertex of a slab by `depth`, and shows it crushed and its neighbours cracked. True when it was whole.
bool CrushVertex(PartingGround& slab, int vertex, float depth);

} // namespace bw
