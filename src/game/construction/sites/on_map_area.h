#pragma once

#include "engine/scene/component.h"
#include "game/construction/catalogue/plot_object.h"
#include "game/construction/sites/visibility_group.h"
#include "game/session/records/plot_data.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace bw {

class Building;
class BuildingProject;
class BuildingSaveData;
class BuildingStats;
class District;
class MapIconPoint;
class PlotData;
class QlAiSpawnZone;
class Vehicle;
class VehicleCounter;
class VehicleObject;
class VehicleSpawnpoints;

/// A place where something is built: a lot, a contract site or a landmark. It owns the running `Building`, parks
/// vehicles, holds a tower crane, keeps traffic away, and writes and reads its own save record.
class OnMapArea : public Component {
public:
    Ref<PlotObject> plotObj; ///< Names the site and keys its save record.
    Ref<District> district;
    Ref<BuildingProject> project;
    PlotObject::ParcelType terrainType{};
    Ref<VehicleSpawnpoints> vsp;             ///< The parking spots.
    Ref<VehicleCounter> vCounter;            ///< Who stands on the site.
    Ref<Transform> staticVehiclePosition;    ///< The tower crane's slot.
    /// The child of a building's template that is the tower crane's slot on its site.
    static constexpr std::string_view kTowerCranePlace = "Tower crane place";
    Ref<Transform> customTemplateSpawnpoint; ///< Overrides where kits appear.
    RefList<Object> ObjectsToDisable;        ///< Shown only while no building runs.
    RefList<Object> removeAfterConstruction; ///< Gone for good once the site is taken.
    RefList<Object> hideOnStart;
    float minDistance = 10;                ///< Metres that the player must be away before a building vanishes.
    int sphereRowsLimit = 3;               ///< Rows of the visibility group.
    bool ShowBoundingSpheres = false;      ///< Read by nothing.
    float fieldBounds = 20;                ///< Half the side of the site's square, in metres.
    float aiDeactivationRadious = 50;      ///< Road nodes within so many metres are closed to traffic.
    float maxAISpawnDisableDistance = 100; ///< No car appears within twice so many metres.

    Ref<Building> building;
    Ref<BuildingSaveData> bsd;
    Ref<Transform> questTarget;
    Ref<Object> contener; ///< The rubble container.
    Ref<Object> finishedBuildingModel;
    Ref<Vehicle> currentStaticVehicle;
    bool owned = false;
    bool finished = false;

    Ref<MapIconPoint> IconPoint();
    /// Those of the running building, or else of the last one. May be null.
    std::shared_ptr<BuildingStats> stats();
    void SetStats(std::shared_ptr<BuildingStats> value) { stats_ = std::move(value); }
    /// Opens the district first, if the company's experience has reached it.
    bool IsUnlocked();
    float GetBuildingProgress() const;
    /// What the summary looks at.
    Transform& GetViewTransform() const;

    virtual void Claim() {}
    // A contract's site follows its building's steps, and a landmark adds them up; other sites ignore these.
    virtual void TaskProgress(float /*progress*/) {}
    virtual void FinishQuest() {}
    virtual void UpdatePercentage() {}
    virtual void SpawnFinishedBuilding(bool loading);
    virtual void LoadData(const PlotData& record);
    virtual PlotData SaveData();
    /// One record for each part of a landmark of several. Empty when there is nothing to write.
    virtual std::vector<PlotData> SaveMultipleData() { return {}; }

    void SetPropsActive(bool active);
    void SpawnContener();
    void DespawnContener();

    // Vehicles: on_map_area_vehicles.cpp. A delivery answers the spot that it used, or none.

    Ref<Transform> DeliveVehicleFree(Vehicle& vehicle, bool instant);
    /// Charges only when a spot was free, and even if the balance is short.
    Ref<Transform> DeliverVehiclePaid(Vehicle& vehicle, int cost);
    void AttachVehicleCounter();
    /// Clears the site now, or behind a fade after `waitTime` seconds. Answers whether the site is in view.
    bool MoveVehiclesFromSite(float waitTime);
    /// Clears the site now, unless that is the player's job in the current step.
    void ResetVehiclesFromSite();
    /// To a parking spot, or failing that the nearest road, or failing that the base.
    void MoveVehicleOff(Vehicle& vehicle);
    Routine ResetVehiclesInRadious(float radious);

    // The tower crane: on_map_area_static_vehicle.cpp.

    Ref<Vehicle> GetCurrentStaticVehicle() const { return currentStaticVehicle; }
    /// Brings the company's vehicle of that model, always behind a fade. Each building pays for its first.
    Ref<Vehicle> SpawnStaticVehicle(const VehicleObject& model, bool instant);
    Ref<Vehicle> SpawnStaticVehicle(Vehicle& vehicle, bool instant);
    /// Sends it back to the base.
    void DespawnStaticVehicle();
    void DisownStaticVehicle() { currentStaticVehicle = nullptr; }
    void PrepareToSpawnStaticVehicle(Vehicle& toSpawn);

    // Traffic: on_map_area_traffic.cpp.

    void DisableAISpawn();
    void EnableAISpawn();
    void SetAIAccess(bool canEnter);

    virtual void CreateCulligGroup();
    void DestroyCullingGroup() { cg.reset(); }
    /// Also true without a group.
    bool IsGroupVisible() const { return !cg || cg->IsVisible(); }

protected:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override { DestroyCullingGroup(); }

    /// Puts an instance of the project's template on the site. Empty when it has none.
    Ref<Building> PlaceBuilding(const BuildingProject& proj);
    /// Gives the vehicles their layers back and destroys the building.
    void RemoveBuilding();
    void PackBuilding(PlotData& record);
    void HideRemovedProps();
    /// Takes the site off the list of running constructions and, if it was tracked, tracks another.
    void StopTracking();

    std::optional<VisibilityGroup> cg;

private:
    struct ClosedSpawnPoint {
        Ref<QlAiSpawnZone> zone;
        int index = 0;
    };

    bool MayClearVehicles() const;
    Routine MoveVehiclesFromSiteRoutine(float waitTime);
    Routine BringStaticVehicle(Ref<Vehicle> vehicle, bool instant);
    Routine RemoveStaticVehicle();
    Routine WaitUntilVehiclesLoaded(std::string vehicleName);
    void CloseSpawnPoints();
    void ReopenSpawnPoints();

    Ref<MapIconPoint> iconPoint_;
    std::shared_ptr<BuildingStats> stats_;
    std::vector<ClosedSpawnPoint> disabledAISpawnPoints_;
    bool excludesTraffic_ = false;
    bool waitTilVehicles_ = false;
    bool spawningCrane_ = false;
};

} // namespace bw
