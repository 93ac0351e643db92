#pragma once

#include "engine/scene/component.h"
#include "game/session/environment_configuration.h"
#include "game/session/game_controller_poses.h"
#include "game/session/records/profile.h"

namespace bw {

class BoxCollider;
class BuildingProjectsList;
class ConstructionTask;
class DragableProduct;
class MainBase;
class OnMapArea;
class Place;
class Plot;
class QuestArea;
class Rigidbody;
class SkyRotation;
class Tool;
class VehicleCameraController;

/// The session: the company that is being played and the live lists of its world. It restores that world into the
/// level, switches the driven vehicle and saves. It outlives scene changes.
class GameController : public Component {
public:
    enum class Spawnpoints { MAIN_BASE = 0, COMMON_STORE = 1, GRAVEL_PIT = 2, SAWMILL = 3, CUSTOM_POINT = 4 };

    /// Empty until the first scenes have made it.
    static Ref<GameController> Instance() { return instance; }
    static inline StaticEvent<> OnGameStarted;

    EnvironmentConfiguration environmentConfiguration;
    Ref<BuildingProjectsList> buildingProjectsList;
    LayerMask vehiclesMask; ///< Everything that can stand in the way: vehicles, trailers, traffic, tools, products.

    std::shared_ptr<Profile> currentProfile;
    std::shared_ptr<Profile> cloudProfile; ///< The company that the menu has chosen for the cloud slot.

    Ref<Vehicle> currentVehicle;
    RefList<Vehicle> vehiclesList; ///< Owned, rented or placed in the scene.
    RefList<Vehicle> ownedVehicles;
    RefList<Vehicle> rentalVehicles;
    RefList<Tool> tools;
    RefList<DragableProduct> productsList;

    RefList<OnMapArea> onMapAreaList; ///< Every site.
    RefList<Plot> parcelsList;
    RefList<QuestArea> questAreaList;
    RefList<OnMapArea> currentConsructions;
    RefList<QuestArea> currentQuests;
    Ref<OnMapArea> currentSelectedConsruction; ///< The tracked site.

    RefList<Place> stores;
    Ref<MainBase> mainBase;
    Ref<VehicleCameraController> cameraController;
    Ref<SkyRotation> skyRot;

    bool isGUILoaded = false;     ///< The level has finished its start-up.
    bool isGameLoaded = false;    ///< Every running site has been restored.
    bool isAllDataLoaded = false; ///< `LoadAllData` has run to its end.

    // Restoring.

    /// Restores the company's world into the level, and starts the autosave.
    void Init();
    void LoadAllData();
    /// A running site's building reports that it stands as it was saved. A contract's site reports too.
    void FinishedLoadingPlot(Ref<OnMapArea> site);
    /// Makes each tool that fits a vehicle of the session and is not there yet.
    RefList<Tool> SpawnTools();

    // Saving and leaving.

    /// False when nothing was saved; the earlier save then stands.
    bool SaveGame();
    /// Rebuilds the records of the loose products from the world, and drops the empty stacks.
    void UpdateProfilesProductData();
    void UpdateQuestAreasData();
    void UpdateSpecialBuildingsData();
    float autosaveInterval() const { return _autosaveInterval; }
    void SetAutosaveInterval(float seconds);
    void StopAutosave();
    /// Pays every company for the device's first sign-in.
    void RewardCoins();
    /// Forgets the company and its world, without saving.
    void Clear();

    // Vehicles.

    void ChangeVehicle(Vehicle& vehicle);
    /// To the next available one, if there is any.
    void ChangeVehicle();
    void StopAllVehicles();
    /// Records a vehicle whose model the company does not have yet, and drives it if it is available.
    void AddNewVehicle(Vehicle& vehicle);
    void RemoveVehicle(Vehicle& vehicle);
    bool HasVehicle(Ref<VehicleObject> asset) const;
    bool IsRented(const Vehicle& vehicle) const;
    void MoveToMainBase(Vehicle& vehicle);

    // The warehouse.

    void AddProductToWarehouse(Product& product, int amount);
    /// Takes the piece out of the world.
    void AddProductToWarehouse(DragableProduct& piece);

    // Whether vehicles or loose products stand in a place.

    /// Whether the origin of one of their colliders lies in the box that the transform's scale spans.
    bool CheckBox(Ref<Transform> place) const;
    /// Whether the bounds of one of their colliders near `position` meet those of the box.
    bool CheckBox(Vec3 position, Ref<BoxCollider> box) const;
    /// Whether one of their solid colliders reaches into the box that the transform's scale spans, further than a
    /// hand's breadth at its sides: a long machine parked beside a bay, or one askew, takes it too.
    bool ReachesInto(Ref<Transform> place) const;
    /// Their colliders, active or not, whose origins lie in the box.
    RefList<Collider> OverlapBox(Vec3 position, Ref<BoxCollider> box) const;

    // Sites and totals.

    void SelectConstruction(Ref<OnMapArea> site);
    /// Moves the tracking to the site at which work has just been done.
    void UpdateSelectedConstruction(int building, float percentage, Ref<ConstructionTask> task);
    int GetConstructionFinished() const;
    bool HasOpenConstructionSites() const;
    void AddTraveledDistance(float distance);
    float GetTraveledDist() const;
    int GetSumOfExperience() const;
    static std::string StoreTypeToString(Spawnpoints place);

    // Developer tools.

    /// Grants coins and experience.
    void DebugMode();
    /// Gives each delivery task that lacks a description term its own text, until the application ends.
    static void AddTranslations();

private:
    static constexpr std::string_view kResumeRoutine = "ResumeWhenLevelIsReady";

    void OnCreate() override;
    void OnEnable() override;
    void StartServices();
    void GameSettingsChanged();

    // Restoring: game_controller_restore.cpp, and game_controller_sites.cpp for the sites.
    struct RestoredPose {
        Pose pose;
        bool fellBack = false; ///< It lay outside the town and stands at the base now.
    };
    RestoredPose RestorePose(const PlacedObjectData& record, SavedThing thing) const;
    void RemoveSceneProducts();
    void LoadProducts();
    void LoadProduct(const ProductData& record);
    void FindSites();
    void LoadAllOnMapAreas();
    void LoadSite(OnMapArea& site, const std::vector<PlotData>& records);
    void LoadVehicles();
    Ref<Vehicle> LoadVehicle(const VehicleData& record);
    void LoadTools();
    void LoadTool(const PlacedObjectData& record);
    Ref<Tool> SpawnToolFor(const Vehicle& carrier, std::string_view templatePath);
    void GameLoaded();
    Routine ResumeWhenLevelIsReady();

    // Saving: game_controller_saving.cpp.
    void UpdatePlotsData();
    void UpdateToolstData();
    /// Its earlier record must stand until it has been restored.
    bool IsBeingRestored(OnMapArea& site) const;
    void StartAutosave();
    Routine Autosave();
    Routine RewardEveryProfile(int coins);

    // Vehicles: game_controller_vehicles.cpp.
    /// Into the session's lists, and into the owned ones unless it is rented or serves only a site.
    void Enlist(Vehicle& vehicle);
    void HideDriverOf(Vehicle& vehicle);
    void ShowDriverIn(Vehicle& vehicle);
    Ref<Vehicle> NextAvailableVehicle() const;
    RefList<Rigidbody> BodiesNear(Vec3 position, float reach) const;

    static inline Ref<GameController> instance;

    RefSet<OnMapArea> loadingPlots;   ///< The game counts as loaded once these have reported.
    RefSet<OnMapArea> restoringSites; ///< Those, and the running contracts: their earlier records must stand.
    bool isLoadingSites = false;      ///< The site step of the restore is under way.
    Ref<OnMapArea> areaToSelect;
    bool runningAutosave = false;
    float _autosaveInterval = 60; ///< Seconds.
};

} // namespace bw
