/*
 * Records how far the assembled parts of a building have come. Elements and roof pieces are taken
 * from the current step alone, while bricks are gathered from every wall beneath the building. The
 * name lists are emptied before the step is looked at, so a building with no running snapping step
 * leaves them empty.
 */
#include "game/construction/building/built_parts_record.h"

#include "game/construction/building/building.h"
#include "game/construction/tasks/building_brick_walls.h"
#include "game/construction/tasks/mono_task.h"
#include "game/construction/tasks/roof_building.h"
#include "game/construction/tasks/snappable_target.h"
#include "game/machines/loose/snappable_object.h"
#include "game/session/records/plot_data.h"

namespace bw {
namespace {

void GatherElements(const SnappableTarget& step, PlotData& record) {
    record.unsnappedPos.clear();
    record.unsnappedRot.clear();
    for (const Ref<SnappableObject>& element : step.snappableObjects) {
        if (!element) continue;
        const Object& shape = element->object();
        // An element that is still active counts as waiting to be placed, and an inactive one as
        // already in its place.
        if (shape.activeSelf()) {
            // Positions and rotations go in beside the names, so one index means one element in
            // all three lists. A step that does not save positions records names only.
            if (step.savePositions) {
                record.unsnappedPos.push_back(element->transform().position());
                record.unsnappedRot.push_back(element->transform().rotation());
            }
            record.unsnapped.push_back(shape.name);
        } else {
            record.snappable.push_back(shape.name);
            // Pushed together with the name above, so the two lists match by index. An element
            // without a target is listed under its own name.
            record.visibleWalls.push_back(element->snappedTarget ? element->snappedTarget->name : shape.name);
        }
    }
}

void GatherBricks(const Building& building, const Ref<BuildingTask>& current, PlotData& record) {
    record.bricksDict = {};
    record.deliveredBricks = 0;
    for (const Ref<BuildingBrickWalls>& wall : building.GetAllInChildren<BuildingBrickWalls>()) {
        // The amount has to fit a byte: 300 is stored as 255, and 12.7 as 12.
        record.bricksDict[std::uint8_t(wall->monoTaskQueue)] = std::uint8_t(std::min(wall->deliveredAmount, 255.0f));
        // A finished wall counts with its full requirement and the current one with what has
        // arrived; other walls add nothing. A finished wall of 200 and a current one holding 50
        // give 250.
        if (wall->finishedTask) record.deliveredBricks += wall->requiredBricksAmount;
        if (current == wall) record.deliveredBricks += wall->deliveredAmount;
    }
}

} // namespace

void GatherBuiltParts(const Building& building, PlotData& record) {
    record.snappable.clear();
    record.visibleWalls.clear();
    record.unsnapped.clear();
    // Without a current step this is null, both casts below then yield null, and only the bricks
    // are gathered.
    const Ref<BuildingTask> current = building.currentTask ? building.currentTask->task : nullptr;
    if (const auto* step = dynamic_cast<const SnappableTarget*>(current.get()); step && !step->finished)
        GatherElements(*step, record);
    GatherBricks(building, current, record);
    if (const auto* roof = dynamic_cast<const RoofBuilding*>(current.get()))
        record.productsDeliveredToRoof = roof->deliveredProductsAmounts;
}

} // namespace bw
