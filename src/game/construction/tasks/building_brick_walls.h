#pragma once

#include "game/construction/tasks/building_task.h"

#include <memory>

namespace bw {

class BoxCollider;
class BuildingBricksTrigger;
class DragableProduct;
class Material;
class Product;
class ProductDeliveryTask;
class VehicleCounter;

/// One storey of brick walls, which grow with every pallet that is set on their slots.
///
/// The walls' alpha falls from `finishedWallMark` at the foot to 0 at the top, so lowering the cutoff raises them.
class BuildingBrickWalls : public BuildingTask {
public:
    Ref<Product> bricksSO;
    float requiredBricksAmount = 2; ///< Pallets.
    RefList<Object> walls;
    Ref<Object> completeWalls;
    Ref<Object> foundation;        ///< Shown at the start.
    bool hideFinishedWalls = true; ///< `completeWalls` replaces `walls` at the end.
    bool singleMat = false;        ///< All walls share `bricksMaterial`. Otherwise each gets a copy of its own.
    std::shared_ptr<Material> bricksMaterial, lintelMaterial;
    float finishedWallMark = 0.65f; ///< The cutoff with nothing built.
    float maxOffset = 0.3f;         ///< Walls with materials of their own start up to so much cutoff apart.
    float speedFactor = 0.03f;      ///< Cutoff a pass.
    float timeDelay = 0.1f;         ///< Seconds between passes.
    RefList<BoxCollider> wallColliders;
    float startColliderHeight = -0.35f; ///< Of their centres, in metres.
    float targetColliderHeight = 0.8f;
    float targetColliderSize = 2.6f;
    float minBrickDistFromTask = 30; ///< Metres beyond which the guidance ignores a pallet.

    RefList<BuildingBricksTrigger> bricksTriggers;
    Ref<ProductDeliveryTask> prodDelTask;
    float deliveredAmount = 0; ///< Pallets built in.
    int monoTaskQueue = 0;     ///< Its key in the save record.
    bool finishedTask = false;
    bool canRun = true;

    void Init() override;
    void Finish(bool skipped) override;
    void ResetTask(Ref<Building> building) override;
    void PrepareToPreview() override;
    void Preview() override;
    Ref<Transform> GetQuestTarget() override;
    using BuildingTask::LoadVariables;
    void LoadVariables(const PlotData& record) override;

    void BricksDelivered(DragableProduct& pallet);
    /// Switches on as many slots as there are pallets, evenly spread; or all of them off.
    void BrickTriggersSetActive(bool status);

private:
    void OnCreate() override;

    Routine Grow();
    /// Lowers the cutoff by one pass, and answers whether anything moved.
    bool GrowOnePass();
    float TargetCutoff() const { return finishedWallMark * (1 - deliveredAmount / requiredBricksAmount); }
    /// The share built, as the cutoff shows it.
    float Progress(float cutoff) const { return Clamp01(finishedWallMark - cutoff) / finishedWallMark; }
    void SetSharedCutoff(float cutoff) const;
    void PlaceColliders(float progress) const;
    void ShowWalls(bool shown) const;
    void FindDelivery();
    void SettleSkippedBricks();
    Ref<Transform> TargetForPallet(DragableProduct& pallet);
    Ref<Transform> TargetForFetching();

    std::vector<std::shared_ptr<Material>> wallMaterials_; ///< Per-wall mode: one of each wall's own.
    std::vector<float> offsets_;                           ///< Cutoff that each pallet takes off each wall.
    Ref<VehicleCounter> vehicles_;
    int bricksProductIndex_ = 0;
    float progress_ = 0; ///< The share last computed by the growth.
    bool run_ = false;   ///< The growth must do another pass.
    bool isRunning_ = false;
};

} // namespace bw
