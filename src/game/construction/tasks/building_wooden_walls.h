#pragma once

#include "game/construction/tasks/required_products.h"
#include "game/construction/tasks/snappable_target.h"
#include "game/construction/trigger_occupants.h"
#include "game/vehicles/vehicle.h"

namespace bw {

class BoxCollider;
class BuildingGround;

/// Wall panels that are made on the site from delivered timber, and lifted into place.
class BuildingWoodenWalls : public SnappableTarget {
public:
    std::vector<RequiredProducts> requiredProducts;
    Ref<BuildingGround> diggingGround; ///< Levelled at the start. When empty, the building's pit.
    Ref<Object> foundation;            ///< Shown at the start.
    Ref<BoxCollider> startTrigger;     ///< Vehicles in it are moved off at the start.
    RefList<BoxCollider> endTrigger;   ///< The finished walls wait until no vehicle is in these.

    void Init() override;
    void Finish(bool skipped) override;
    /// False while a piece that counts for nothing lies in a finished delivery zone.
    bool CanStart(bool sendNotification) override;

private:
    void OnCreate() override;
    void OnTriggerEnter(Collider& other) override { vehicles_.Enter(other); }
    void OnTriggerStay(Collider& other) override { vehicles_.Enter(other); }
    void OnTriggerExit(Collider& other) override;

    Routine InitRoutine();
    Routine FinishRoutine();

    TriggerOccupants<Vehicle> vehicles_;
    int loopsCount_ = 0; ///< Frames that the finish has waited.
    bool canFinish_ = false;
    bool firstCall_ = true;
};

} // namespace bw
