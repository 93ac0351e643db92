#include "game/construction/building/building_save_data.h"

#include "game/construction/building/building.h"
#include "game/construction/building/built_parts_record.h"
#include "game/construction/catalogue/vehicle_object.h"
#include "game/construction/sites/on_map_area.h"
#include "game/construction/tasks/dirt_delivery_mono_task.h"
#include "game/construction/tasks/mono_task.h"
#include "game/ground/clearing/bulldozing_ground.h"
#include "game/ground/clearing/rolling_ground.h"
#include "game/ground/concrete/cement_parent_ground.h"
#include "game/ground/pit/building_ground.h"
#include "game/session/game_controller.h"
#include "game/session/records/plot_data.h"
#include "game/vehicles/vehicle.h"

namespace bw {

namespace {

/// What a record holds for a part that the site does not have.
const std::vector<float> kNoHeights{0};
const std::vector<int> kNoRoof{0};
constexpr char kNoStaticVehicle = ' '; ///< The whole name of none.

std::vector<float> HeightsOf(const Ground& ground) {
    std::vector<float> heights;
    heights.reserve(ground.verts.size());
    for (const Vec3& vertex : ground.verts) heights.push_back(vertex.z);
    return heights;
}

} // namespace

void BuildingSaveData::PackData(PlotData& record) {
    if (!record.plotObject)
        if (const Ref<OnMapArea> site = GetInParents<OnMapArea>()) record.plotObject = site->plotObj;
    record.groundVerts = kNoHeights;
    record.concreteVerts = kNoHeights;
    record.bulldozingGroundVerts = kNoHeights;
    record.amountToRoll = 0;
    record.productsDeliveredToRoof = kNoRoof;
    const Ref<Building> building = GetInChildren<Building>(Inactive::Include);
    if (!building) {
        record.stats = {};
        return;
    }
    GatherData(*building, record);
}

void BuildingSaveData::GatherData(Building& building, PlotData& record) {
    record.constructionID = building.constructionID;
    if (!building.finished && building.currentTask) {
        record.currentTask = building.currentTask->taskAsset;
        record.currentTaskQueue = std::uint8_t(building.currentTask->queue);
    }
    record.skillDigging = building.skillDigging;
    record.skillTransporting = building.skillTransporting;
    record.skillRolling = building.skillRolling;
    record.skillPickingUp = building.skillPickingUp;
    record.skillCementFilling = building.skillCementFilling;
    record.skipsUsed = building.skipsUsed;
    if (building.ground && !building.ground->verts.empty()) {
        record.groundVerts = HeightsOf(*building.ground);
        record.amountOfDirtDug = building.ground->currentDugAmount;
    }
    // The fill of the slab, the pillars or the floors being poured, which their step restores from the record.
    if (const Ref<CementParentGround> fill = building.CurrentWork().As<CementParentGround>())
        record.concreteVerts = fill->GetVertsHeights();
    // The old slab as it is broken so far, and the rubble that it has left on the pit for the roller; or, while the
    // rubble is rolled, how much of it there was. Without them a restart mends the slab and forgets the rubble.
    if (const Ref<BulldozingGround> slab = building.CurrentWork().As<BulldozingGround>()) {
        record.amountToRoll = std::uint16_t(slab->changedVertsInOther);
        record.bulldozingGroundVerts = slab->verts.empty() ? kNoHeights : HeightsOf(*slab);
    } else if (const Ref<RollingGround> rolling = building.CurrentWork().As<RollingGround>()) {
        record.amountToRoll = std::uint16_t(rolling->changedVerts);
        if (building.stats) building.stats->dirtRolled = rolling->rolledQuantity;
    }
    // What has reached the dump, so that a restart does not ask for a load of dirt twice.
    for (const Ref<MonoTask> slot : building.allTasks)
        if (const Ref<DirtDeliveryMonoTask> haul = slot.As<DirtDeliveryMonoTask>())
            record.amountOfDirtDelivered = haul->deliveredDirtAmount;
    GatherBuiltParts(building, record);
    // The time spent is booked into the building's own record at every save, so that none counts twice.
    building.BookRunningStats();
    record.stats = *building.stats;
    const Ref<OnMapArea> site = building.area;
    const Ref<Vehicle> crane = site ? site->currentStaticVehicle : nullptr;
    if (!crane) record.staticVehicleConnected.assign(1, kNoStaticVehicle);
    else if (crane->vehicleObject) record.staticVehicleConnected = crane->vehicleObject->vehicleName;
    record.craneDelivered = building.hasCraneBeenDelivered;
    const Ref<GameController> session = GameController::Instance();
    record.resetDate = session && session->currentSelectedConsruction && session->currentSelectedConsruction == site ? 1 : 0;
}

} // namespace bw
