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
    bool showVerts = false;                    ///< For developers: marks what is to be rolled.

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
    void OnFrame() override;

    Routine Roughen();
    Routine ReadSquare();
    Routine Restore(std::vector<float> heights, int amountToRoll);
    float FlattenFrom(int start, const Bounds& bounds, const Transform& trigger);
    bool IsCurrentStep() const;
    void ReportProgress();

    bool isGroundInteractable = true; ///< How the pit is left at the end: as it was found.
    VertexSet used;
    Ref<Object> marks;
};

} // namespace bw
