/*
 * Builds the JSON that describes the company being played and the catalogue it can buy from.
 * AddCompanyState merges its fields into a state object that the caller has begun, using the
 * helpers above it for the vehicle, the site and the notifications. CatalogueReport stands apart
 * from any session and loads its models and products from the resource folders. The reports only
 * read the game, and what is absent becomes null, zero or an empty string rather than an error.
 */
#include "driver/reports.h"
#include "driver/world.h"
#include "engine/core/text.h"
#include "game/construction/building/building.h"
#include "game/construction/catalogue/building_project.h"
#include "game/construction/catalogue/folders.h"
#include "game/construction/catalogue/plot_object.h"
#include "game/construction/catalogue/product.h"
#include "game/construction/catalogue/vehicle_object.h"
#include "game/construction/sites/on_map_area.h"
#include "game/construction/tasks/building_task.h"
#include "game/construction/tasks/mono_task.h"
#include "game/hud/notifications/ql_notifications2.h"
#include "game/roads/traffic/ai_control_manager.h"
#include "game/session/game_controller.h"
#include "game/ui/tutorial/tutorial_ui.h"
#include "game/vehicles/vehicle.h"

// The parts of the answers that tell of the company being played.
namespace bw::driver {
namespace {

Json VehicleReport(Ref<Vehicle> vehicle) {
    if (!vehicle) return nullptr;
    const Vec3 position = vehicle->transform().position();
    return {{"name", vehicle->vehicleObject->name},  {"position", {position.x, position.y, position.z}},
            {"yaw", vehicle->transform().euler().y}, {"speed", vehicle->GetSpeed()},
            {"working", vehicle->isWorking},         {"cargo", vehicle->GetCargoPercentage()}};
}

Json SiteReport(Ref<OnMapArea> site) {
    if (!site) return nullptr;
    // Each field gets a default first, so a reader finds the same keys whether or not the site has
    // a building, a project or a task.
    Json report{
        {"name", site->plotObj->name}, {"project", nullptr}, {"step", nullptr}, {"kind", nullptr}, {"progress", 0}};
    const Ref<Building> building = site->building;
    if (!building) return report;
    if (building->project) report["project"] = building->project->name;
    // The step is the task's place in the building's list, not a name.
    if (building->currentTask) report["step"] = IndexOf(building->allTasks, building->currentTask);
    if (building->CurrentWork()) report["kind"] = KindOfTask(*building->CurrentWork());
    report["progress"] = building->currentTaskDonePercentage();
    return report;
}

Json NotificationNames() {
    Json names = Json::array();
    for (const auto& record : QLNotifications2::Instance().GetNotifications())
        names.push_back(NameOf(record->notificationType));
    return names;
}

// The vehicle's class is a property of the prefab, not of the catalogue entry. It is found on the
// template's prototype without making an instance, inactive children included, and typeid of the
// object itself, not of the pointer, gives the derived class. The result is empty when there is no
// template or it holds no vehicle.
std::string ClassOf(const VehicleObject& model) {
    const Template made = model.GetTemplate();
    const Vehicle* vehicle = made ? made.Prototype().GetInChildren<Vehicle>(Inactive::Include).get() : nullptr;
    return vehicle ? ReplaceAll(TypeName(typeid(*vehicle)), "bw::", "") : "";
}

} // namespace

void AddCompanyState(Json& state) {
    const Ref<GameController> session = GameController::Instance();
    const Ref<TutorialUI> tutorial = TutorialUI::Instance();
    const Ref<AiControlManager> traffic = AiControlManager::GetInstance();
    const Profile* company = Profile::Current();
    // Works before a company or session exists, as in the boot scene: coins and level are then 0,
    // and Company() is not called. A tutorial that is not showing is null, which keeps it distinct
    // from a page numbered 0.
    state.update({{"coins", company ? company->profileData.coins : 0},
                  {"level", company ? Company().playerLevel() : 0},
                  {"tutorial", tutorial && tutorial->isShowing ? Json(tutorial->currentPage) : Json()},
                  {"notifications", NotificationNames()},
                  {"traffic", traffic ? Count(traffic->GetAIVehicle()) : 0},
                  {"vehicle", VehicleReport(session ? session->currentVehicle : nullptr)},
                  {"site", SiteReport(session ? session->currentSelectedConsruction : nullptr)}});
}

Json CatalogueReport() {
    Json vehicles = Json::array(), products = Json::array();
    for (const Ref<VehicleObject> model : Resources::LoadAll<VehicleObject>(Folders::kVehicles))
        vehicles.push_back({{"name", model->name}, {"class", ClassOf(*model)}, {"price", model->coinPrice}});
    for (const Ref<Product> product : Resources::LoadAll<Product>(Folders::kProducts))
        products.push_back({{"name", product->name}, {"price", product->coinPrice}});
    return {{"vehicles", vehicles}, {"products", products}};
}

} // namespace bw::driver
