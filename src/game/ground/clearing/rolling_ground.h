#pragma once

#include "game/construction/tasks/building_task.h"
#include "game/ground/ground_colors.h"
#include "game/ground/vertex_set.h"

namespace bw {

class BuildingGround;
class MeshCollider;

/// The step of flattening loose material on a site's pit: bumps of its own making, or the debris of an old slab.
/// It covers the square that reaches the building's `size` from its object.
class RollingGround : public BuildingTask {
public:
    Ref<BuildingGround> ground; ///< When empty, the building's pit.
    Color unrolledTintColor = ground_colors::kToRoll;
    float minOffset = 0.01f, maxOffset = 0.2f; ///< Metres: the heights of the bumps.
    bool initWholeGround = true;               ///< Roughens the square as the step starts.
    bool readMesh = true;                      ///< Otherwise takes the square as it is, unless this is off too.

    VertexSet changedVertsList; ///< What is to be rolled.
    int changedVerts = 0;       ///< How many vertices make the whole job.
    int rolled = 0;
    float rolledQuantity = 0; ///< Units of dirt.

    void Init() override;
    void Finish(bool skipped) override;
    using BuildingTask::LoadVariables;
    void LoadVariables(const PlotData& record) override;

    /// One pass of a machine: flattens what is raised around the position and inside the box, which is given in the
    /// space of `trigger`. Answers the units of dirt that this took off.
    float Roll(Vec3 position, Ref<MeshCollider> collider, const Bounds& bounds, const Transform& trigger);
    bool ContainsVert(int vertex) const;

private:
    void OnStart() override;

    Routine Roughen();
    Routine ReadSquare();
    Routine Restore(std::vector<float> heights, int amountToRoll);
    /// Floods from the neighbours of `start` over raised vertices inside the box. Answers the metres taken off.
    float FlattenFrom(int start, const Bounds& bounds, const Transform& trigger);
    bool IsCurrentStep() const;
    void ReportProgress();

    bool isGroundInteractable = true; ///< How the pit is left at the end: as it was found.
    float limitX = 0, limitY = 0;     ///< The pit's half extents, once it has been roughened.
    VertexSet used;
    VertexList vertsQueue;
};

} // namespace bw
