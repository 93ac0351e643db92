#pragma once

#include "game/construction/tasks/building_task.h"
#include "game/construction/tasks/required_products.h"
#include "game/construction/trigger_occupants.h"
#include "game/vehicles/vehicle.h"

namespace bw {

class BuildingBricksTrigger;
class DragableProduct;

/// A roof, which stands once its materials have been lifted onto the slots on top of the building.
class RoofBuilding : public BuildingTask {
public:
    std::vector<RequiredProducts> requiredProducts;
    RefList<Object> completeRoof; ///< Inactive in the template.

    std::vector<int> deliveredProductsAmounts; ///< For each of `requiredProducts`.
    RefList<BuildingBricksTrigger> productTriggers;
    bool finished = false;

    void Init() override;
    void Finish(bool skipped) override;
    void ResetTask(Ref<Building> building) override;
    void Preview() override;
    using BuildingTask::LoadVariables;
    void LoadVariables(const PlotData& record) override;

    /// False for a product that the roof does not take.
    bool DeliverProduct(DragableProduct& piece);
    /// Gives the slot the model of the product that it stands for.
    void ShowMeshFor(BuildingBricksTrigger& slot) const;
    void ShowMeshes() const;
    /// Switches on a slot for each required piece, evenly spread; or all of them off.
    void TriggersSetActive(bool status) const;
    void RaportProgress();

private:
    void OnCreate() override;
    void OnTriggerEnter(Collider& other) override { vehicles_.Enter(other); }
    void OnTriggerExit(Collider& other) override { vehicles_.Exit(other); }

    int RequiredTotal() const;
    RefList<Product> MissingPieces() const;
    Routine FinishRoutine();

    TriggerOccupants<Vehicle> vehicles_;
    RefSet<DragableProduct> products_;
};

} // namespace bw
