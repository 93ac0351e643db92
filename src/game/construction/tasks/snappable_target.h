#pragma once

#include "engine/core/color.h"
#include "game/construction/tasks/building_task.h"

#include <memory>

namespace bw {

class Material;
class MeshRenderer;
class SnappableObject;

/// A step in which loose elements are lifted into ghosts of their own shape. Progress is the share of ghosts filled.
class SnappableTarget : public BuildingTask {
public:
    using Materials = std::vector<std::shared_ptr<Material>>;

    RefList<SnappableObject> snappableObjects; ///< The elements, named uniquely.
    RefList<Object> targets;                   ///< The ghosts, named uniquely.
    Ref<Object> finishedObject;                ///< Stands in for all of them at the end.
    std::shared_ptr<Material> transparentMat, opaqueMat;
    Materials transparentMats, opaqueMats; ///< By a renderer's place under its target, where one is not enough.
    bool disableSnappableObjects = true;   ///< The elements are hidden until the step starts.
    bool savePositions = true;             ///< Loose elements are restored where they lay.
    float minDistFromConstruction = 20;    ///< Metres beyond which an element must be hauled before it is lifted.

    RefList<Object> snappedObjectsSet; ///< The filled targets.
    float connectedObjects = 0;        ///< Their number.
    float percentage = 0;
    bool finished = false;

    void Init() override;
    void Finish(bool skipped) override;
    void ResetTask(Ref<Building> building) override;
    void Preview() override;
    Ref<Transform> GetQuestTarget() override;
    using BuildingTask::LoadVariables;
    void LoadVariables(const PlotData& record) override;

    /// The unfilled targets of the element's shape. The player is told when there is none.
    virtual RefList<Object> FindMatchingTargets(Ref<SnappableObject> element);
    virtual Ref<Object> FindMatchingTarget(Ref<SnappableObject> element);
    /// The loose elements of a target's shape.
    RefList<SnappableObject> FindMatchingSnappableObjects(const MeshRenderer& shape) const;
    /// The element has been set into the target.
    virtual void SnappedObject(Ref<SnappableObject> element, Ref<Object> target);
    bool IsFilled(Ref<Object> target) const { return Contains(snappedObjectsSet, target); }

    /// Colours a ghost as one that the carried element fits, or as a plain one.
    void SelectTarget(bool active, Ref<Object> target) const;
    /// Colours a ghost as ready to take the element, or as merely fitting.
    void HighlightTarget(bool active, Ref<Object> target) const;
    void SelectAll(bool active) const;
    void ChangeTargetMaterial(bool changeToTransparent, Ref<Object> target) const;
    void ChangeAllMaterials(bool changeToTransparent) const;
    std::shared_ptr<Material> GetMaterial(bool transparent, int slot) const;
    /// Shows or hides the unfilled targets.
    void SwitchRenderer(bool active) const;
    void StopObjectGlow() {}

protected:
    void OnStart() override;

    /// False for a target whose turn has not come, and which stays out of sight until then.
    virtual bool MayShow(Ref<Object> /*target*/) const { return true; }
    /// Shows and counts the targets that the record names, and answers them.
    virtual RefList<Object> LoadVisibleWalls(const PlotData& record);
    void LoadSnappedTargets(const PlotData& record, RefList<Object> shown);
    void LoadUnsnappedTransforms(const PlotData& record);
    /// Takes the elements off every hook and bed and puts them away, with the ghosts.
    void ClearAway();
    void ShowElements(bool shown) const;

private:
    Ref<Transform> TargetForCarried(const RefList<SnappableObject>& due) const;
    Ref<Transform> TargetForLying(const RefList<SnappableObject>& due);

    RefList<Vehicle> tmpRequiredVehicles;      ///< Those of the town's vehicles that this step accepts.
    RefList<SnappableObject> potentialTargets; ///< The elements of the lowest stage still to be set.
};

/// Lays the first elements of a new kit out on fixed places.
class RelocateSnappableElements : public Component {
public:
    RefList<Transform> spawnLocations;

    void SetSnappablesPosition(const RefList<SnappableObject>& elements) const;
};

} // namespace bw
