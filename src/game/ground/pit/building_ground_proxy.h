#pragma once

#include "game/ground/pit/building_ground.h"

namespace bw {

class BuildingGroundProxyReceiver;

/// A pit that several buildings share. Each digs its own hole in it, through a `BuildingGroundProxyReceiver`.
class BuildingGroundProxy : public BuildingGround {
public:
    RefList<BuildingGroundProxyReceiver> listeners;
    VertexSet blockedPoints; ///< Locked one by one: the footprints of finished buildings.

    void Finish(bool /*skipped*/) override { FinishHole(); }
    /// Takes that building's holes to their full depth.
    void Finish(Ref<Building> building);
    /// Levels that building's holes.
    void ResetTask(Ref<Building> building) override;
    using BuildingGround::LoadVariables;
    void LoadVariables(const PlotData& record) override;

    /// Marks the hole of the receiver that the marker belongs to.
    void SetAvailableVerts(const Bounds& box, const Transform& marker) override;
    void LockGround(const VertexList* vertices = nullptr) override;
    void UnlockGround(const VertexList* vertices = nullptr) override;
    bool IsUnlocked(int vertex) const override;
    /// Also reports progress to the receivers whose parts were queued.
    void UpdateColliders(bool updateAllColliders) override;
    void UpdateReceivers();

private:
    void SetHolesOf(Ref<Building> building, float height);

    RefList<BuildingGroundProxyReceiver> listenersToUpdate;
};

/// The step of digging one hole in the shared pit below. The meshes on and under its object give the hole's shape.
class BuildingGroundProxyReceiver : public BuildingTask {
public:
    LayerMask targetLayer; ///< On which the shared pit is looked for.

    Ref<BuildingGroundProxy> ground;
    VertexSet trackingVerts;
    std::vector<PartCode> trackingParts;
    bool finished = false;

    void Init() override;
    void Finish(bool skipped) override;
    void ResetTask(Ref<Building> building) override;

    void ReceiveProgress(float progress) { JobProgress(progress); }
};

} // namespace bw
