/*
 * Sets situations up by calling the game's session, profile, vehicle and building code directly
 * instead of tapping through its screens. Entering a company runs one way: wait for the menu, put
 * a profile into the session, load the scene that leads to the town and wait until the town is up.
 * The other shortcuts work on the company and the town then in play. Apart from Save, which counts
 * itself and does not wait, each ends in Settle, which adds to the driver's count of shortcuts and
 * lets the game run on for a moment.
 */
#include "driver/shortcuts.h"

#include "content/town/layout.h"
#include "driver/world.h"
#include "engine/physics/rigidbody.h"
#include "engine/platform/preferences.h"
#include "engine/scene/scenes.h"
#include "game/construction/catalogue/folders.h"
#include "game/construction/building/building.h"
#include "game/construction/catalogue/building_project.h"
#include "game/construction/catalogue/vehicle_object.h"
#include "game/construction/sites/plot.h"
#include "game/hud/map/map_icon_point.h"
#include "game/construction/economy/ql_payment_system.h"
#include "game/session/game_controller.h"
#include "game/session/scene_names.h"
#include "game/session/storage/profiles.h"
#include "game/ui/dealer/bought_vehicle.h"
#include "game/ui/tutorial/tutorial_manager.h"
#include "game/vehicles/vehicle.h"

#include <fmt/format.h>

namespace bw::driver::shortcuts {
namespace {

constexpr float kSettlingSeconds = 1;

void Settle(Driver& driver) {
    ++driver.shortcuts;
    driver.Wait(kSettlingSeconds);
}

void ReachMenu(Driver& driver) {
    if (IsInTown()) throw CommandError("a company is being played already");
    // The scene must be there and no load still running, or the next load would be asked for in
    // the middle of this one.
    driver.Await("the menu", [] { return Scenes::Find(SceneNames::kMenu) && !Scenes::IsLoading(); });
}

void EnterTown(Driver& driver, std::shared_ptr<Profile> company) {
    // Set before the load is asked for, so that the company is in place when the next scene comes
    // up.
    Session().currentProfile = std::move(company);
    Scenes::Load(SceneNames::kPreGame);
    driver.Await("the town", IsInTown, 60);
    Settle(driver);
}

void FinishTutorial() {
    Preferences::SetInt(TutorialManager::kPreference, TutorialManager::kPageCount);
    // The preference alone serves a tutorial that is created later; one that exists already has to
    // read it again.
    if (const Ref<TutorialManager> tutorial = TutorialManager::Instance()) tutorial->Load();
}

Plot& LotNamed(std::string_view name) {
    // A lot answers to its object's name or to that of its plotObj, and the first match in the
    // list wins.
    for (const Ref<Plot> lot : Session().parcelsList)
        if (lot && (lot->object().name == name || (lot->plotObj && lot->plotObj->name == name))) return *lot;
    // Reached only when no lot matched: it tells a site of another kind from a name that does not
    // exist at all.
    for (const Ref<OnMapArea> site : Session().onMapAreaList)
        if (site && site->object().name == name) throw CommandError(fmt::format("\"{}\" is not a lot", name));
    throw CommandError(fmt::format("there is no site \"{}\"", name));
}

BuildingProject& ProjectNamed(std::string_view name) {
    // The lookup by name in the folder comes first, so it wins over another project that merely
    // has the same projectName.
    if (const auto project = Folders::Find<BuildingProject>(name, Folders::kProjects)) return *project;
    for (const Ref<BuildingProject> project : Resources::LoadAll<BuildingProject>(Folders::kProjects))
        if (project->projectName == name) return *project;
    throw CommandError(fmt::format("there is no project \"{}\"", name));
}

/// As a purchase does: the company's record of the lot says that it is owned.
void Own(Plot& lot) {
    Profile& company = Company();
    // An existing record is reused, so that a lot never gets a second one here; only a lot without
    // a record has one added.
    const auto record = std::ranges::find_if(company.plots, [&](const PlotData& r) { return r.plotObject == lot.plotObj; });
    (record != company.plots.end() ? *record : company.plots.emplace_back(lot.plotObj)).owned = true;
    // The lot in the scene keeps its own flag beside the company's record, and the two must agree.
    lot.owned = true;
}

} // namespace

void NewCompany(Driver& driver, std::string_view name) {
    ReachMenu(driver);
    FinishTutorial();
    const auto company = std::make_shared<Profile>();
    company->companyName = company->userName = name;
    company->profileData.coins = Session().environmentConfiguration.startCoinsValue;
    // Once, as the menu does: the first save in the town must not count as a new game.
    if (!Profiles::Instance().SaveProfile(company)) throw CommandError("the company could not be saved");
    EnterTown(driver, company);
}

void Resume(Driver& driver) {
    ReachMenu(driver);
    const auto companies = Profiles::Instance().GetProfilesList();
    if (companies.empty()) throw CommandError("no company is stored");
    // Only the first company is considered: a damaged one is an error, not a reason to try the
    // next.
    if (companies.front()->damaged) throw CommandError("the first company is damaged");
    EnterTown(driver, companies.front());
}

void Save(Driver& driver) {
    ++driver.shortcuts;
    if (!Session().SaveGame()) throw CommandError("the save failed");
}

void GrantCoins(Driver& driver, int coins) {
    Company();
    QLPaymentSystem::AddCoins(coins);
    Settle(driver);
}

void GrantExp(Driver& driver, int experience) {
    int& skill = Company().profileData.skillDigging;
    // The amount is compared with the room left below the largest int, so the sum is not formed
    // before it is known to fit. With 2147483000 experience already, 647 more is accepted and 648
    // refused.
    if (experience < 0 || experience > std::numeric_limits<int>::max() - Company().GetExp())
        throw CommandError("that much experience cannot be granted");
    skill += experience;
    Settle(driver);
}

void GrantVehicle(Driver& driver, std::string_view name) {
    Company();
    VehicleObject& model = VehicleModel(name);
    // A model that the company has already is not delivered again, but the call still counts as a
    // shortcut.
    if (!Session().HasVehicle(model)) DeliverBoughtVehicle(model);
    Settle(driver);
}

void GrantFleet(Driver& driver) {
    Company();
    for (const Ref<VehicleObject> model : Resources::LoadAll<VehicleObject>(Folders::kVehicles)) {
        const auto isOfModel = [model](Ref<Vehicle> vehicle) { return vehicle && vehicle->vehicleObject == model; };
        if (std::ranges::none_of(Session().vehiclesList, isOfModel)) DeliverBoughtVehicle(*model);
    }
    Settle(driver);
}

void Drive(Driver& driver, std::string_view vehicleName) {
    Session().ChangeVehicle(VehicleNamed(vehicleName));
    Settle(driver);
}

void PlaceAt(Driver& driver, float x, float z, float yaw) {
    Vehicle& vehicle = DrivenVehicle();
    // Stopped first, so that the speed from before does not carry the vehicle away from its new
    // place. It is put down 2 above the ground's height and comes to rest while the game settles.
    vehicle._rigidbody->Stop();
    vehicle.MoveToPosition({x, town::kGroundHeight + 2, z}, Quat::Yaw(yaw));
    Settle(driver);
}

} // namespace bw::driver::shortcuts

namespace bw::driver::shortcuts {

void Begin(Driver& driver, std::string_view site, std::string_view projectName) {
    Plot& lot = LotNamed(site);
    BuildingProject& project = ProjectNamed(projectName);
    // Both names are resolved and a lot in use is refused before anything is changed.
    if (lot.building) throw CommandError(fmt::format("\"{}\" is being built on already", site));
    Own(lot);
    // The lot gets the count as it was before the increase: with two constructions started, it is
    // given 2 and the company's count becomes 3.
    lot.Init(project, Company().profileData.constructionsStarted++, false);
    if (!lot.building) throw CommandError(fmt::format("\"{}\" has nothing to build on this lot", projectName));
    Session().SelectConstruction(lot);
    if (const Ref<MapIconPoint> icon = lot.IconPoint()) icon->LightTargetMarker(true);
    // A current task alone does not end the wait, since a change to the next one may still be
    // pending. It ends as well if the building goes away.
    driver.Await("the first step", [&] { return !lot.building || (lot.building->currentTask && !lot.building->nextTaskTriggered); });
    Settle(driver);
}

void Skip(Driver& driver) {
    const Ref<Building> building = TrackedSite().building;
    if (!building || !building->currentTask) throw CommandError("the tracked site has no current step");
    // Kept so that the wait below can tell the next step from the one skipped.
    const Ref<MonoTask> skipped = building->currentTask;
    building->SkipTask();
    driver.Await("the next step", [&] {
        // Skipping the last step brings no new task, so a finished or vanished building ends the
        // wait too.
        return !building || building->finished || (building->currentTask != skipped && !building->nextTaskTriggered);
    });
    Settle(driver);
}

} // namespace bw::driver::shortcuts
