#pragma once

#include "game/construction/catalogue/construction_task.h"

namespace bw {

class BuildingObject;
struct Profile;

/// Phases of work, and what they take.
class Mission : public Asset {
public:
    struct RequiredProducts {
        std::string id;
        Ref<Product> prod;
        int amount = 0; ///< In the product's units.
    };

    std::string missionName;
    RefList<ConstructionPhase> phases;
    VehicleTypeFlags requiredVehicleTypes = VehicleTypeFlags::None;
    std::vector<RequiredProducts> deliveryProducts;

    bool CanTeake(const Profile& profile) const;
    /// 0 for a product that is not listed.
    int GetProductRequiredAmount(Ref<Product> product) const;
};

/// A building that can be built. It lives under "BuildingProjects/", or for a landmark under
/// "BuildingProjects/Special/".
class BuildingProject : public Mission {
public:
    enum class ProjectSize { XSMALL = 0, SMALL = 1, MEDIUM = 2, LARGE = 3, XLARGE = 4 };
    using RequiredVehicles = OrderedMap<Ref<VehicleType>, VehicleObject::VehicleLevel>;

    static constexpr std::string_view kTemplateFolder = "ConstructionPrefabs/";
    static constexpr std::string_view kModelFolder = "ConstructionPrefabs/UiModels/";

    std::string projectName; ///< Forms the terms "BUILDING_PROJECT_…", and the key of `isAchievementDone`.
    std::string shortDescription;
    std::string longDescription;
    ProjectSize size = ProjectSize::XSMALL;
    PlotObject::ParcelType parcelType = PlotObject::ParcelType::None; ///< The soils on which it is offered.
    bool ignoreTerrainType = false;                                   ///< Every step applies, whatever the soil.
    int requiredExp = 0;                                              ///< A level, not experience points.
    float priceFactor = 1; ///< On each phase's price, when a lot's value is worked out.
    int price = 10000;
    int predictedValue = 0;
    std::vector<ConstructionTask::RequiredVehicleType> additionalRequiredVehicles;
    std::vector<ConstructionTask::RequiredVehicleType> removeRequiredVehicles; ///< At any level.

    std::string templateName;
    std::string modelName;
    std::string secondModelName;
    bool spawnFinishedBuilding = true; ///< On a landmark's site.
    std::string smallIcon;
    std::string iconAtlasName;
    std::string iconName;
    float defaultZoomSize = 1;
    CameraOrbitSettings orbitSettings;
    float endMissionModelDistans = 10; ///< Metres from which the summary shows the finished building.

    /// For each category that it needs, the lowest level that any step names.
    RequiredVehicles GetRequiredVehicles() const;
    /// Whether the session has a vehicle for each of them.
    bool IsAvailable() const;

    // Each is empty when its name resolves to nothing.

    /// The site under construction.
    Template GetTemplate() const;
    /// The finished building.
    Template GetModel() const;
    /// The finished building as a later session shows it: the first model, unless there is a second.
    Template GetSecondModel() const;

    // What the screens show of it, in the current language. A landmark or a contract is named by its project name,
    // and the catalogue's own words stand where no text has been written.
    std::string ShownName() const;
    std::string ShownDescription() const;

    /// Whether the current company has ever finished one.
    bool isAchievementDone() const;
    void SetAchievementDone(bool done) const;
};

/// Whether the models include, for each category, one at or above its level. No needs are always met.
bool FleetMeets(const BuildingProject::RequiredVehicles& needs, const RefList<VehicleObject>& models);

/// A timed contract. It lives under "QuestProjects/".
class QuestProject : public BuildingProject {
public:
    RefList<ConstructionPhase> completedPhases; ///< These stand already when the contract starts.
    float timeLimit = 20;                       ///< Minutes.
};

/// A landmark.
class SpecialBuildingProject : public Asset {
public:
    Ref<BuildingProject> buildingProject;
    int reqiredExp = 0;                      ///< Experience points.
    std::vector<std::string> templatesNames; ///< Of its parts, in order.

    bool CanTake() const;
    /// Empty when there is no such part.
    Template GetTemplate(int index) const;
};

/// The projects that are offered on lots.
class BuildingProjectsList : public Asset {
public:
    static constexpr std::string_view kPath = "BuildingProjectsList";

    RefList<BuildingProject> list;
};

class BuildingList : public Asset {
public:
    RefList<BuildingObject> allBuildings;
    RefList<BuildingObject> projectBuildings;
};

} // namespace bw
