/*
 * Holds plain data for buildings: a building lists its phases, and a phase lists its steps and
 * resources. A step is refined by subclass into one that needs vehicles or one that needs a
 * resource.
 */
#pragma once

#include "engine/scene/resources.h"
#include "game/construction/catalogue/building_project.h"

#include <array>

// The records of the older construction model, in which a building is phases of steps that need vehicles or materials.
namespace bw {

class ResourcesObject;
class VehicleObject;

class BuildingPhaseStep : public Asset {
public:
    std::string description;
};

class BuildingPhaseStepAction : public BuildingPhaseStep {
public:
    struct PhaseStepVehicle {
        BuildingProject::ProjectSize constructionSize{};
        RefList<VehicleObject> vehiclesNeeded;
    };

    // One entry for each construction size; the list of the same name inside an entry holds the
    // vehicles for that size.
    std::vector<PhaseStepVehicle> vehiclesNeeded;
};

class BuildingPhaseStepResources : public BuildingPhaseStep {
public:
    Ref<ResourcesObject> resource;
};

class BuildingPhase : public Asset {
public:
    RefList<ResourcesObject> resources;
    RefList<BuildingPhaseStep> steps;
};

class BuildingObject : public Asset {
public:
    BuildingProject::ProjectSize buildingSize{};
    std::string templatePath;
    RefList<BuildingPhase> phases;

    // The path is joined on as it stands, so templatePath must be relative to this folder.
    Template LoadBuilding() const { return Resources::LoadTemplate("BuildingsPrefs/" + templatePath); }
    bool CanBuild() const { return true; }
};

struct BuildingObjectData {
    bool isBought = false;
    bool isActive = false;
    std::string selectedTemplate;
    bool isWorkerActive = false;
};

struct DeliveryProducts {
    // The order of returnAllValues is fixed by position: 2 wool and 5 bricks give {2, 0, 0, 0, 5,
    // 0}.
    int wool = 0, woodenPlanks = 0, woodenLogs = 0, osb = 0, bricks = 0, concrete = 0, glass = 0;

    /// All but `glass`.
    std::array<int, 6> returnAllValues() const { return {wool, woodenPlanks, woodenLogs, osb, bricks, concrete}; }
};

struct NetworkAsset {};

} // namespace bw
