/*
 * Finds the parts of the running game that the driver works with, starting afresh from the current
 * session or profile at each call and keeping nothing in between. The lookups that return a
 * reference turn an absent thing into a `CommandError`, so callers need no null check. They build
 * on each other, so with no session a question about the driven vehicle fails with the session's
 * message. The rest name tasks by their class and feed the company's state into a hash.
 */
#include "driver/world.h"

#include "driver/command_line.h"
#include "driver/world_hash.h"
#include "engine/core/text.h"
#include "engine/scene/find.h"
#include "engine/scene/scenes.h"
#include "game/construction/catalogue/folders.h"
#include "game/construction/catalogue/vehicle_object.h"
#include "game/construction/sites/on_map_area.h"
#include "game/construction/tasks/mono_task.h"
#include "game/ground/ground.h"
#include "game/session/game_controller.h"
#include "game/vehicles/vehicle.h"

#include <bit>

namespace bw::driver {
bool IsInTown() {
    const Ref<GameController> session = GameController::Instance();
    // Tests the session before reading its fields and answers false where `Session` would throw,
    // so it can be polled while the game starts.
    return session && session->currentProfile && session->isGameLoaded && session->isGUILoaded && !Scenes::IsLoading();
}

GameController& Session() {
    if (!GameController::Instance()) throw CommandError("the game is still starting");
    return *GameController::Instance();
}

Profile& Company() {
    if (!Profile::Current()) throw CommandError("no company is being played");
    return *Profile::Current();
}

int Coins() { return Company().profileData.coins; }

Vehicle& DrivenVehicle() {
    if (!Session().currentVehicle) throw CommandError("no vehicle is being driven");
    return *Session().currentVehicle;
}

VehicleObject& VehicleModel(std::string_view name) {
    // An asset's name wins: the names shown by the dealer are compared only when no asset is
    // called that.
    if (const auto model = Folders::Find<VehicleObject>(name, Folders::kVehicles)) return *model;
    for (const Ref<VehicleObject> model : Resources::LoadAll<VehicleObject>(Folders::kVehicles))
        if (model->vehicleName == name) return *model;
    throw CommandError(fmt::format("there is no vehicle \"{}\"", name));
}

Vehicle& VehicleNamed(std::string_view name) {
    // A model that does not exist fails here, with a different message from one that the company
    // merely lacks.
    const VehicleObject& model = VehicleModel(name);
    // Owned vehicles are searched first, so a rental of the same model is found only when none is
    // owned. Empty entries are skipped, and of several alike the first is taken.
    for (const auto* list : {&Session().ownedVehicles, &Session().vehiclesList})
        for (const Ref<Vehicle> vehicle : *list)
            if (vehicle && vehicle->vehicleObject == &model) return *vehicle;
    throw CommandError(fmt::format("the company has no \"{}\"", name));
}

OnMapArea& TrackedSite() {
    if (!Session().currentSelectedConsruction) throw CommandError("no site is being tracked");
    return *Session().currentSelectedConsruction;
}

std::string KindOfTask(const BuildingTask& task) { return ReplaceAll(TypeName(typeid(task)), "bw::", ""); }

std::string KindOfStep(const MonoTask& step) {
    // A step with work of its own is named by that work's class, without the namespace:
    // `bw::BuildingGround` reads "BuildingGround".
    return step.task ? KindOfTask(*step.task) : ReplaceAll(TypeName(typeid(step)), "bw::", "");
}

void HashCompany(WorldHash& hash) {
    // Heights go in by their bits, not rounded, so the smallest difference in one changes what is
    // hashed. The order of the grounds counts too.
    for (const Ref<Ground> ground : FindAll<Ground>())
        for (const float height : ground->Heights()) hash.Add(std::bit_cast<std::uint32_t>(height));
    // `Coins` throws without a company, so on the menus the hash covers the grounds alone.
    if (Profile::Current()) hash.Add(std::uint32_t(Coins()));
}

} // namespace bw::driver
