// A landmark of one building: its claim, its whole-site progress, its finish and achievements, and its record.
#include "game/construction/sites/special_building.h"

#include "game/construction/building/building.h"
#include "game/construction/building/building_save_data.h"
#include "game/construction/catalogue/building_project.h"
#include "game/construction/economy/ql_payment_system.h"
#include "game/services/social/achievements_manager.h"
#include "game/session/events/events_manager.h"
#include "game/session/game_controller.h"
#include "game/session/records/plot_data.h"
#include "game/vehicles/places/vehicle_spawnpoints.h"

#include "engine/platform/preferences.h"

namespace bw {
namespace {

constexpr float kClearingFade = 0.3f; ///< Seconds before vehicles are moved off a site in view.
constexpr float kClearingWait = 1.1f; ///< Seconds that the fade of the clearing takes.
constexpr float kModelSink = 0.35f;   ///< Metres by which the finished model stands below the site.

void SetShown(Ref<Object> prop, bool shown) {
    if (prop) prop->SetActive(shown);
}

} // namespace

// The clearing is shown here only for a site that is neither taken nor finished; `LoadData` picks
// its look from the record.
void SpecialBuilding::OnStart() {
    OnMapArea::OnStart();
    if (!vsp) vsp = Get<VehicleSpawnpoints>();
    if (!owned && !finished) SetShown(beforeConstruction, true);
}

bool SpecialBuilding::CanBuild() const { return project && project->GetTemplate(); }

void SpecialBuilding::Claim() {
    // A site whose building cannot be placed would stay taken with nothing to do.
    if (owned || !CanBuild()) return;
    // Set before the routine starts, because `Init` ends at once on a site that is not owned.
    owned = true;
    StartRoutine("Init", Init());
}

// Shared by a fresh claim and by the load of an unfinished site. `initiated` lets it through once,
// so a second start cannot place a second building. It clears the site, swaps the props for the
// building and then waits until the building has set itself up.
Routine SpecialBuilding::Init() {
    if (!project || !owned || initiated) co_return;
    DisableAISpawn();
    CreateCulligGroup();
    initiated = true;
    // The wait of 1.1 seconds is spent only when there were vehicles to move; an empty site goes
    // on at once.
    if (MoveVehiclesFromSite(kClearingFade)) co_await Seconds(kClearingWait);
    SetShown(beforeConstruction, false);
    finished = false;
    co_await EndOfFrame();
    // Frames have passed since the first check, so the project and its template are looked at
    // again before anything is placed.
    if (!project || !project->GetTemplate()) co_return;
    SetPropsActive(false);
    HideRemovedProps();
    building = PlaceBuilding(*project);
    if (!building) co_return;
    building->Init(int(terrainType), project);
    if (!building) co_return; // A project without a step for this soil ends within its set-up.
    building->loaded = true;
    // The wait ends when the building reports itself ready, when it is gone, or when the session
    // is missing or no longer loaded. The session's data on landmarks is updated in each of these
    // cases, provided there is a session.
    const Ref<GameController> session = GameController::Instance();
    while (building && !building->inited && session && session->isGameLoaded) co_await EndOfFrame();
    if (session) session->UpdateSpecialBuildingsData();
}

void SpecialBuilding::UpdatePercentage() {
    // Without a building the progress falls to 0 and no event is sent, which is why a finished
    // site gets its 1 from `ShowFinishedLook` instead.
    if (!building) {
        percentage = 0;
        return;
    }
    percentage = GetBuildingProgress();
    EventsManager::ConstructionProgressFun(kWholeSiteId, building->currentTaskDonePercentage(), nullptr);
}

// The finish.

void SpecialBuilding::SpawnFinishedBuilding(bool loading) {
    DespawnContener();
    // A site already finished stops here, so achievements, models and the finish event do not come
    // a second time.
    if (finished) return;
    // Must come before `RemoveBuilding`: the check reads the project from the building while it
    // stands, and uses the site's own project only when there is none.
    CheckAchievements();
    RemoveBuilding();
    // The two models have different conditions: the first needs the project's
    // `spawnFinishedBuilding`, the second only a template.
    if (loading) SpawnSecondModel();
    else SpawnModel();
    EventsManager::ConstructionFinishFun(kWholeSiteId, true, nullptr);
    SetPropsActive(true);
    OnMapArea::SpawnFinishedBuilding(loading);
    StopTracking();
}

void SpecialBuilding::CheckAchievements() const {
    // Reported before the checks below, so it counts for every landmark, even when the project is
    // unknown.
    AchievementsManager::CheckAchievement("special_building", 1);
    const Ref<AchievementsManager> achievements = AchievementsManager::Instance();
    const Ref<BuildingProject> done = building ? building->project : project;
    if (!achievements || !done) return;
    if (done == achievements->pipeProject) {
        const Ref<GameController> session = GameController::Instance();
        const std::string profile = session && session->currentProfile ? session->currentProfile->profileID : "";
        // The count is kept in the preferences for each profile. With no current profile the
        // prefix is empty and the key is just "finished_pipes".
        const std::string key = profile + "finished_pipes";
        // With 2 stored, this finish stores 3 and reports 3, so the achievement sees the running
        // total and not a single step.
        const int count = Preferences::GetInt(key) + 1;
        Preferences::SetInt(key, count);
        AchievementsManager::CheckAchievement("pipes", count);
    }
    if (done == achievements->churchProject) AchievementsManager::CheckAchievement("church", 1);
}

void SpecialBuilding::SpawnModel() {
    if (project && project->spawnFinishedBuilding) PlaceModel(project->GetModel());
}

void SpecialBuilding::SpawnSecondModel() {
    if (project) PlaceModel(project->GetSecondModel());
}

void SpecialBuilding::PlaceModel(const Template& model) {
    // The first model placed stays: a later call, from either spawn method, changes nothing.
    if (finishedBuildingModel || !model) return;
    // A site at height 10 gets its model at 9.65.
    const Vec3 sunk = transform().position() - kUp * kModelSink;
    finishedBuildingModel = model.Instantiate({sunk, transform().rotation()}, object());
}

void SpecialBuilding::ShowFinishedLook() {
    percentage = 1;
    SpawnModel();
}

void SpecialBuilding::GetReward(float bonus) const {
    // The cast drops the fraction: a price of 1000 with a bonus of 250.9 pays 1250.
    if (project) QLPaymentSystem::AddCoins(project->price + int(bonus));
}

// The record.

PlotData SpecialBuilding::SaveData() {
    if (!bsd) bsd = GetInChildren<BuildingSaveData>(Inactive::Include);
    PlotData record = OnMapArea::SaveData();
    // The building's state is packed only while an unfinished one stands. Otherwise the record
    // keeps the base's values, and `LoadBuildingData` tells the two cases apart by `currentTask`.
    if (!finished && bsd && building) {
        bsd->PackData(record);
        record.project = building->project;
    }
    record.owned = owned;
    record.plotObject = plotObj;
    record.finishedBuilding = finished;
    return record;
}

void SpecialBuilding::LoadData(const PlotData& record) {
    // A record is taken only by the site with the same `plotObj`; a site without one takes none.
    if (!plotObj || record.plotObject != plotObj) return;
    OnMapArea::LoadData(record);
    finished = record.finishedBuilding;
    owned = record.owned;
    // Owned and unfinished means that the building is placed anew and then given its saved state.
    // Both flags must be set by now, since `Init` reads `owned`.
    if (owned && !finished) {
        StartRoutine("Init", Init());
        LoadBuildingData(record);
        return;
    }
    SetShown(beforeConstruction, !owned);
    if (!owned) return;
    // A finished site comes back finished: the props that the building took away stay away.
    HideRemovedProps();
    ShowFinishedLook();
}

void SpecialBuilding::LoadBuildingData(const PlotData& record) {
    if (!record.currentTask) {
        // Saved before the building stood: it starts as after a claim, and there is nothing to hand it.
        if (const Ref<GameController> session = GameController::Instance()) session->FinishedLoadingPlot(this);
        return;
    }
    // The routine outlives this call, so it gets its own copy of the record rather than the
    // caller's reference.
    StartRoutine(RestoreBuilding(std::make_shared<const PlotData>(record)));
}

Routine SpecialBuilding::RestoreBuilding(std::shared_ptr<const PlotData> record) {
    // `Init` may still be waiting for the clearing, so the building is looked for once a frame
    // until it appears, inactive children included.
    for (;;) {
        if (!building) building = GetInChildren<Building>(Inactive::Include);
        if (building) break;
        co_await EndOfFrame();
    }
    // One more frame passes before the state is handed over, and the building may be gone after
    // it, hence the second check.
    co_await EndOfFrame();
    if (building) building->LoadData(*record);
}

} // namespace bw
