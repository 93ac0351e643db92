#pragma once

#include "game/ground/concrete/cement_parent_ground.h"

namespace bw {

/// A slab inside its formwork. Concrete rises under the pour and spreads from there as a cone.
class ConcreteGround : public CementParentGround {
public:
    static constexpr Color doneColor = Color::Bytes(200, 200, 200, 200);

    float maxHeapHeight = 0.5f;       ///< The slab's thickness. Once it has started, the height of its top.
    float maxHeapOuterRadious = 4.5f; ///< Metres that a pour spreads at most.
    float radiousIncreeseSpeed = 20;  ///< Metres of spread for a metre of rise under the pour.
    float radiousFactor = 1;          ///< Multiplies distances in the plan.
    bool allVertsAvailable = false;   ///< Every vertex counts, whatever the markers say.
    bool rotate = true;               ///< Turns once to the heading of the first box marker.
    int requeredConcreteAmount = 6;   ///< Litres that a contract hands to the player for this step.
    Ref<Object> frame;                ///< The formwork.
    Ref<Object> finalMesh;            ///< The finished slab.

    VertexSet availableVerts; ///< Those that count for the share done.
    float percentage = 0;

    void Init() override;
    void Finish(bool skipped) override;
    void ResetTask(Ref<Building> building) override;
    using CementParentGround::LoadVariables;
    void LoadVariables(const PlotData& record) override;
    void PrepareToPreview() override;
    void Preview() override;
    void AddRequiredProducts() override;
    /// Takes back the share of a contract's concrete that was not poured.
    void QuestEnd() override;

    void SetAvailableVerts(const Bounds& box, const Transform& marker) override;
    using CementParentGround::Revers;
    float Revers(Vec3 point, Vec3 sourcePosition, float vehilceDropSpeed, float& radious, Ref<Collider> hitCollider,
                 float vehicleQuantity) override;
    float GetPercent() override { return GetPercentage(true); }
    float GetPercentage(bool raport);
    float GetPointPerent(Vec3 position) const override;
    /// From mid grey when empty to white when full.
    Color GetVertexColor(int vertex) const;
    void LoadColors();

private:
    struct Pour;

    void OnCreate() override;
    void OnStart() override { StartOnce(); }

    /// Reads the slab's measures. It runs once, before anything else that the step does, whichever comes first.
    void StartOnce();
    void Measure();
    Routine Link();
    void StitchSeams();
    Routine ShowFormwork();
    Routine FinishLoading(bool waitForHeights);
    void FinishAnimation();

    float Rise(int vertex) const { return verts[vertex].z - defaultVertHeight; }
    float FillOf(int vertex) const;
    int NearestInPlan(Vec3 localPoint, float limit) const;
    void RaiseCentre(Pour& pour);
    void Spread(Pour& pour);

    float defaultVertHeight = 0;   ///< Of the empty slab.
    float defaultDistToRaise = 0;  ///< The slab's thickness.
    float cementAmountPerVert = 0; ///< Litres for a metre of one vertex.
    VertexSet usedIndexes;
    VertexList vertsToRise;
    bool started = false;
    bool initiated = false;
    bool isFinishRunning = false;
    bool endedUnskipped = false;
};

} // namespace bw
