#pragma once

#include "game/construction/tasks/building_task.h"
#include "game/construction/trigger_occupants.h"

namespace bw {

class BuildingGround;
class DragableProduct;

/// The last step of a project: done when its trigger holds no vehicle and no loose product.
class FinishConstruction : public BuildingTask {
public:
    Ref<Object> finalMesh;            ///< The finished look.
    RefList<Object> buildingMesh;     ///< The look under construction.
    Ref<BuildingGround> digingGround; ///< Flattened at the end.
    int countV = 0, countP = 0;       ///< The looks are not swapped while both are above 0.

    void Init() override;
    /// Clears away the loose products that belong to no site; those of a site stay, no longer watched.
    void RemoveAllProducts();
    void Finish(bool skipped) override;
    void ResetTask(Ref<Building> building) override;
    void Preview() override { Finish(false); }
    /// A vehicle that is in the way, if there is one.
    Ref<Transform> GetQuestTarget() override;
    /// Nothing that must leave is in the area.
    bool IsClear() const { return vehicles_.empty() && products_.empty(); }

private:
    void OnCreate() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    void DropWhatCannotLeave();
    Routine CheckForProgress();
    Routine FinishRoutine();

    TriggerOccupants<Vehicle> vehicles_;
    TriggerOccupants<DragableProduct> products_;
    bool reportState_ = false;
};

} // namespace bw
