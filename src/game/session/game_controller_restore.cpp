// Restoring a company's world into the level: its loose products, then its sites, vehicles and tools.
#include "engine/physics/rigidbody.h"
#include "engine/scene/find.h"
#include "game/construction/catalogue/folders.h"
#include "game/construction/catalogue/product.h"
#include "game/construction/catalogue/vehicle_object.h"
#include "game/machines/loose/dragable_product.h"
#include "game/session/events/named_events.h"
#include "game/session/game_controller.h"
#include "game/session/game_controller_poses.h"
#include "game/vehicles/places/main_base.h"
#include "game/vehicles/tools/tool.h"
#include "game/vehicles/tools/tool_vehicle.h"
#include "game/vehicles/vehicle.h"

namespace bw {
namespace {

constexpr float kToolDropHeight = 2; ///< Metres above its carrier, where a tool goes when the base has no room.

bool IsNewGame(const Profile& profile) { return profile.lastSaveID <= 1; }

Ref<Transform> FreePlaceAt(const MainBase& base, SavedThing thing) {
    return thing == SavedThing::Vehicle ? base.GetVehicleSpawnPoint() : base.GetProductSpawnPoint();
}

/// A move that sends a machine elsewhere, as a forklift goes home, is kept; one that only set it down is not.
bool OnlyLanded(Vec3 moved, Vec3 saved) {
    constexpr float kSameSpot = 0.01f; ///< Metres across the ground.
    return Distance(Vec2{moved.x, moved.z}, Vec2{saved.x, saved.z}) < kSameSpot;
}

} // namespace

GameController::RestoredPose GameController::RestorePose(const PlacedObjectData& record, SavedThing thing) const {
    const Pose sound = SoundPose(record.position, record.rotation);
    if (IsInPlayableTown(sound.position, thing)) return {sound, false};
    if (!mainBase) return {{kFallbackBasePosition, sound.rotation}, true};
    if (const Ref<Transform> place = FreePlaceAt(*mainBase, thing)) return {place->pose(), true};
    return {{mainBase->transform().position(), sound.rotation}, true};
}

void GameController::LoadAllData() {
    const bool savedGame = currentProfile && !IsNewGame(*currentProfile);
    // The scene's own products give way to the saved ones.
    if (savedGame) RemoveSceneProducts();
    if (onMapAreaList.empty()) FindSites();
    loadingPlots.Clear();
    restoringSites.Clear();

    LoadProducts();
    LoadAllOnMapAreas();
    LoadVehicles();
    LoadTools();

    if (currentVehicle) currentVehicle->PauseVehicle(false);
    if (currentProfile && !savedGame && environmentConfiguration.firstVehicle)
        for (const Ref<Vehicle> vehicle : RefList<Vehicle>(vehiclesList))
            if (vehicle && vehicle->vehicleObject == environmentConfiguration.firstVehicle) ChangeVehicle(*vehicle);
    Named::GameLoaded.Run();
    isAllDataLoaded = true;
}

void GameController::RemoveSceneProducts() {
    for (const Ref<DragableProduct> product : FindAll<DragableProduct>()) product->object().DestroyNow();
    productsList.clear();
}

// Products.

void GameController::LoadProducts() {
    if (!currentProfile) return;
    // A copy: a piece that wakes may change the records.
    for (const std::shared_ptr<ProductData>& record : std::vector(currentProfile->products))
        // A contract's pending delivery is no loose piece: its store brings it in time. Restoring one as a piece
        // would make the next save record both.
        if (record && record->location == ProductData::ProductLocation::ON_MAP) LoadProduct(*record);
    if (productsList.empty()) productsList = FindAll<DragableProduct>();
}

void GameController::LoadProduct(const ProductData& record) {
    if (!record.product) return;
    const Template piece = record.product->GetTemplate();
    if (!piece) return;
    Object& object = piece.Instantiate(RestorePose(record, SavedThing::Product).pose);
    const Ref<DragableProduct> product = object.GetInChildren<DragableProduct>(Inactive::Include);
    if (!product) return;
    product->plotObj = record.plotObject;
    AddUnique(productsList, product);
}

// Vehicles.

void GameController::LoadVehicles() {
    vehiclesList.clear();
    ownedVehicles.clear();
    if (!currentProfile) return;
    vehiclesList = FindAll<Vehicle>();
    for (const Ref<Vehicle> vehicle : vehiclesList)
        if (!IsRented(*vehicle)) ownedVehicles.push_back(vehicle);

    // Pausing a vehicle writes its record, and so may change the list or the record that is being read: work on
    // copies.
    const std::vector<VehicleData> records = currentProfile->vehicles;
    for (const VehicleData& record : records) {
        const Ref<Vehicle> restored = LoadVehicle(record);
        if (record.isOccupied && restored && restored->isAvailable) currentVehicle = restored;
    }

    if (vehiclesList.empty()) ownedVehicles = vehiclesList = FindAll<Vehicle>();
    if (vehiclesList.empty()) return;
    if (!currentVehicle) currentVehicle = vehiclesList.front();
    StopAllVehicles();
    if (currentVehicle) ChangeVehicle(*currentVehicle);
}

Ref<Vehicle> GameController::LoadVehicle(const VehicleData& record) {
    if (!record.vehicleObject) return nullptr;
    const auto isOfModel = [&](Ref<Vehicle> v) { return v && v->vehicleObject == record.vehicleObject; };
    const auto found = std::ranges::find_if(vehiclesList, isOfModel);
    Ref<Vehicle> vehicle = found == vehiclesList.end() ? nullptr : *found;
    // Another part of the game has it, such as a site's tower crane.
    if (vehicle && !vehicle->isAvailable) return vehicle;

    const RestoredPose restored = RestorePose(record, SavedThing::Vehicle);
    if (!vehicle) {
        const Template model = record.vehicleObject->GetTemplate();
        if (!model) return nullptr;
        vehicle = model.Instantiate(restored.pose).Get<Vehicle>();
        if (!vehicle) return nullptr;
        if (!vehicle->vehicleObject) vehicle->vehicleObject = record.vehicleObject;
    } else {
        vehicle->MoveToPosition(restored.pose.position, restored.pose.rotation);
        // The move lands the machine on the ground, but it may have been saved higher, on a trailer's deck that is
        // not ground. Where the move only landed it, it goes back as it was saved, as a newly made one does.
        if (!restored.fellBack && OnlyLanded(vehicle->transform().position(), restored.pose.position))
            vehicle->transform().SetPose(restored.pose);
    }
    Enlist(*vehicle);
    if (!record.variables.empty()) vehicle->LoadVariables(record.variables);
    // Before pausing: a pause writes the vehicle's record from the vehicle.
    vehicle->exp = record.exp;
    vehicle->PauseVehicle(true);
    if (restored.fellBack) vehicle->PutOnTheGround();
    return vehicle;
}

// Tools.

void GameController::LoadTools() {
    if (!currentProfile) return;
    tools = FindAll<Tool>();
    for (const Ref<Tool> created : SpawnTools()) AddUnique(tools, created);
    for (const PlacedObjectData& record : std::vector(currentProfile->tools)) LoadTool(record);
}

void GameController::LoadTool(const PlacedObjectData& record) {
    const std::string* name = record.variables.Find("name");
    if (!name) return;
    const std::string carrier = record.variables.Get("connected");
    const auto isNamed = [&](Ref<Tool> tool) {
        if (!tool) return false;
        if (!name->empty()) return tool->toolObject && tool->toolObject->name == *name;
        // A tool that comes with its vehicle, as a bucket does, has no catalogue entry: its carrier tells which it is.
        return !tool->toolObject && !carrier.empty() && tool->veh && tool->veh->vehicleObject &&
               tool->veh->vehicleObject->name == carrier;
    };
    if (const auto found = std::ranges::find_if(tools, isNamed); found != tools.end()) {
        (*found)->LoadData(record);
        return;
    }
    const Ref<ToolObject> asset = Resources::Load<ToolObject>(std::string(Folders::kTools) + *name);
    if (!asset) return;
    const Template model = Resources::LoadTemplate(asset->templatePath);
    if (!model) return;
    const Ref<Tool> tool = model.Instantiate().GetInChildren<Tool>(Inactive::Include);
    if (!tool) return;
    tool->LoadData(record);
    AddUnique(tools, tool);
}

RefList<Tool> GameController::SpawnTools() {
    RefList<ToolObject> present;
    for (const Ref<Tool> tool : FindAll<Tool>())
        if (tool->toolObject) AddUnique(present, tool->toolObject);

    RefList<Tool> created;
    for (const Ref<ToolObject> asset : Resources::LoadAll<ToolObject>(Folders::kTools)) {
        for (const Ref<Vehicle> carrier : vehiclesList) {
            if (Contains(present, asset)) break;
            if (!carrier || !Contains(asset->connectableVehicles, carrier->vehicleObject)) continue;
            if (asset->templatePath.size() <= 1) continue;
            if (const Ref<Tool> tool = SpawnToolFor(*carrier, asset->templatePath)) created.push_back(tool);
            present.push_back(asset);
        }
    }
    return created;
}

Ref<Tool> GameController::SpawnToolFor(const Vehicle& carrier, std::string_view templatePath) {
    const Template model = Resources::LoadTemplate(templatePath);
    if (!model) return nullptr;
    const Ref<Transform> place = mainBase ? mainBase->GetToolSpawnPoint() : nullptr;
    const Pose pose = place ? place->pose() : Pose{carrier.transform().position() + kUp * kToolDropHeight, Quat{}};
    Object& object = model.Instantiate(pose);
    const Ref<Tool> tool = object.GetInChildren<Tool>(Inactive::Include);
    // A parked tool lies still until a carrier takes it up.
    if (place)
        if (const Ref<Rigidbody> body = object.GetInChildren<Rigidbody>(Inactive::Include)) body->DestroyComponentNow();
    return tool;
}

} // namespace bw
