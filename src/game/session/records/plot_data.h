#pragma once

#include "engine/core/quat.h"
#include "game/session/records/building_stats.h"

#include <cstdint>

namespace bw {

class BuildingProject;
class ConstructionTask;
class PlotObject;
class QuestProject;

/// The saved state of one site: a lot, a contract's site, a landmark or one part of a landmark.
struct PlotData {
    /// Takes a site only while it has none, so that a record never moves to another.
    struct SiteRef : Ref<PlotObject> {
        SiteRef& operator=(Ref<PlotObject> site) {
            if (!get()) Ref::operator=(site);
            return *this;
        }
    };

    PlotData() = default;
    explicit PlotData(Ref<PlotObject> site) { plotObject = site; }

    bool owned = false;
    bool finishedBuilding = false;
    SiteRef plotObject;
    Ref<BuildingProject> project;
    Ref<QuestProject> qProject;
    /// On a contract's site, when its offer expires, in `DateTime` ticks. On any other, 1 if it was the tracked site.
    std::int64_t resetDate = 0;
    std::int64_t deadline = 0; ///< Of a contract, in `DateTime` ticks.

    // The rest is stored only for an owned, unfinished site that has a project.

    int constructionID = 0;
    Ref<ConstructionTask> currentTask;
    std::uint8_t currentTaskQueue = 0; ///< That task's place in the building's queue.

    std::vector<float> groundVerts; ///< The height of each of the pit's vertices.
    float amountOfDirtDug = 0;
    float amountOfDirtDelivered = 0;
    std::vector<float> concreteVerts; ///< Of the running concrete step.
    float currentPhaseCementUsed = 0; ///< Litres.
    std::vector<float> bulldozingGroundVerts;
    std::uint16_t amountToRoll = 0;

    std::vector<std::string> snappable;    ///< The elements that are in place.
    std::vector<std::string> visibleWalls; ///< The targets that show one.
    std::vector<std::string> unsnapped;    ///< The elements that are still loose, with their poses in the same order.
    std::vector<Vec3> unsnappedPos;
    std::vector<Quat> unsnappedRot;

    OrderedMap<std::uint8_t, std::uint8_t> bricksDict; ///< Bricks laid, by the wall's place in the queue.
    float deliveredBricks = 0;
    std::vector<int> productsDeliveredToRoof;

    int skillDigging = 0;
    int skillTransporting = 0;
    int skillRolling = 0;
    int skillPickingUp = 0;
    int skillCementFilling = 0;
    int skipsUsed = 0;
    BuildingStats stats;

    std::string staticVehicleConnected; ///< The `vehicleName` of the site's tower crane.
    bool craneDelivered = false;

    bool operator==(const PlotData&) const = default;
};

} // namespace bw
