#pragma once

#include "game/ground/concrete/cement_parent_ground.h"

namespace bw {

class BoxCollider;

/// A set of pillars in their formwork. Each is an island of the mesh, which rises as one when its box is poured into.
class PillarsGround : public CementParentGround {
public:
    struct Group {
        int groupID = 0;
        Ref<BoxCollider> collider;
        VertexList vertsList;
    };

    float maxHeight = 2;           ///< Metres.
    bool doAnimatedFinish = false; ///< A preview raises the pillars before it shows the finished ones.
    Ref<Object> frames;            ///< The formwork.
    Ref<Object> finishedObject;
    Ref<Object> collidersContainer; ///< The parent of the boxes, in the ground's own space.
    RefList<BoxCollider> hitColliders;
    std::vector<Group> groups;

    float percentage = 0;

    void Init() override;
    void Finish(bool skipped) override;
    using CementParentGround::LoadVariables;
    void LoadVariables(const PlotData& record) override;
    void PrepareToPreview() override;
    void Preview() override;

    using CementParentGround::Revers;
    float Revers(Vec3 point, Vec3 sourcePosition, float vehilceDropSpeed, float& radious, Ref<Collider> hitCollider,
                 float vehicleQuantity) override;
    float GetPercent() override { return GetPercentage(); }
    /// The mean fill of the pillars, which is also reported as progress.
    float GetPercentage();
    float GetPointPerent(Vec3 position) const override;

    /// The pillar that holds a vertex, with the nearest of the boxes.
    Group NewGroup(int vertex) const;
    /// For builders: finds the pillars in the mesh, and makes a box for each.
    void GenerateAllGroupsInEditor();
    Group GenerateGroupInEditor(int vertex);

private:
    void OnStart() override { StartOnce(); }

    /// Hides the formwork and reads the mesh. It runs once, before anything else that the step does.
    void StartOnce();
    Routine Begin();
    Routine FinishLoading();
    Routine RaiseForPreview();
    void ShowFinished();
    void ShowWorking(bool working);

    VertexList IslandOf(int vertex) const;
    Bounds PlanBoundsOf(const VertexList& vertices) const;
    void MeasureSpacing();
    /// Litres for each metre of rise, which depend on the groups and the spacing.
    void Measure();
    float HeightOf(const Group& group) const;
    float MeanHeight() const;
    const Group* GroupOf(const Collider& collider) const;

    float cementAmountPerVert = 0; ///< Litres for a metre of one vertex.
    bool started = false;
    bool isFinishRunning = false;
};

} // namespace bw
