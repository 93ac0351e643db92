/*
 * Gives a building site its common behaviour: placing and removing the running building, reporting
 * its progress and statistics, hiding props, and settling the site when construction ends.
 * Progress is read from the building while there is one, and is zero otherwise. Finishing live and
 * being restored as finished share one path, but a restore skips the traffic and vehicle clearance
 * steps.
 */
#include "game/construction/sites/on_map_area.h"

#include "game/construction/building/building.h"
#include "game/construction/building/building_save_data.h"
#include "game/construction/catalogue/building_project.h"
#include "game/hud/map/map_icon_point.h"
#include "game/session/game_controller.h"
#include "game/session/records/plot_data.h"

namespace bw {

namespace {

constexpr float kFinishClearance = 50; ///< Metres around a finished site from which vehicles are moved away.

} // namespace

void OnMapArea::OnEnable() {
    if (!questTarget) questTarget = transform();
}

void OnMapArea::OnStart() {
    for (const Ref<Object> prop : hideOnStart)
        if (prop) prop->SetActive(false);
    if (owned || finished) HideRemovedProps();
}

void OnMapArea::HideRemovedProps() {
    for (const Ref<Object> prop : removeAfterConstruction)
        if (prop) prop->SetActive(false);
}

void OnMapArea::SetPropsActive(bool active) {
    for (const Ref<Object> prop : ObjectsToDisable)
        if (prop) prop->SetActive(active);
}

Ref<MapIconPoint> OnMapArea::IconPoint() {
    // Hidden icons count too: the map shows and hides them.
    if (!iconPoint_) iconPoint_ = GetInChildren<MapIconPoint>(Inactive::Include);
    return iconPoint_;
}

// Refreshed only when asked: once the building is gone, the answer is what the last call or
// SetStats left behind.
std::shared_ptr<BuildingStats> OnMapArea::stats() {
    if (building) stats_ = building->GetCurrentBuildingStats();
    return stats_;
}

// Asking is what opens the district, so this query can change state. Reaching minExp exactly is
// enough, and a site without a district counts as locked.
bool OnMapArea::IsUnlocked() {
    if (!district) return false;
    const Ref<GameController> session = GameController::Instance();
    if (!district->IsUnlocked() && session && session->currentProfile &&
        session->currentProfile->GetExp() >= district->minExp)
        district->Unlock();
    return district->IsUnlocked();
}

float OnMapArea::GetBuildingProgress() const {
    if (!building) return 0;
    const int all = Count(building->allTasks);
    const int queued = int(building->tasks.size());
    // The step in hand is neither queued nor done, hence the minus one: 10 steps with 6 queued and
    // the current one half done give (0.5 + 3) / 10 = 0.35.
    return DivideOrZero(Clamp01(building->currentTaskDonePercentage()) + float(all - queued - 1), float(all));
}

Transform& OnMapArea::GetViewTransform() const {
    return finishedBuildingModel ? finishedBuildingModel->transform() : transform();
}

void OnMapArea::SpawnContener() {
    if (contener) contener->SetActive(true);
}

void OnMapArea::DespawnContener() {
    if (contener) contener->SetActive(false);
}

void OnMapArea::CreateCulligGroup() {
    // The default half side of 20 and 3 rows give 40 / 3, about 13.3 metres; the floor of 1 keeps
    // a limit of zero from dividing by zero.
    const float spacing = 2 * fieldBounds / float(std::max(sphereRowsLimit, 1));
    cg.emplace(transform(), sphereRowsLimit, spacing, spacing);
}

void OnMapArea::SpawnFinishedBuilding(bool loading) {
    DestroyCullingGroup();
    // A site restored as finished never closed its roads.
    if (!loading) EnableAISpawn();
    if (owned || finished) HideRemovedProps();
    DespawnStaticVehicle();
    if (!loading) StartRoutine(ResetVehiclesInRadious(kFinishClearance));
    finished = true;
}

void OnMapArea::LoadData(const PlotData& record) {
    if (owned || finished) HideRemovedProps();
    // The flag goes up before the routine starts, so another load while it is set starts no second
    // wait.
    if (!waitTilVehicles_) {
        waitTilVehicles_ = true;
        StartRoutine(WaitUntilVehiclesLoaded(record.staticVehicleConnected));
    }
}

PlotData OnMapArea::SaveData() { return PlotData(plotObj); }

Ref<Building> OnMapArea::PlaceBuilding(const BuildingProject& proj) {
    const Template buildingTemplate = proj.GetTemplate();
    if (!buildingTemplate) return nullptr;
    Object& placed = buildingTemplate.Instantiate({transform().position(), transform().rotation()}, object());
    // A project that works with the tower crane marks where it stands.
    if (const Ref<Object> cranePlace = placed.Find(kTowerCranePlace)) staticVehiclePosition = cranePlace->transform();
    return placed.Get<Building>();
}

void OnMapArea::RemoveBuilding() {
    if (!building) return;
    // Must come before Destroy, while the building is still there to give the layers back.
    building->UnchangeLayers();
    building->object().Destroy();
    building = nullptr;
}

void OnMapArea::PackBuilding(PlotData& record) {
    if (!building) return;
    if (!bsd) bsd = GetInChildren<BuildingSaveData>(Inactive::Include);
    if (bsd) bsd->PackData(record);
}

void OnMapArea::StopTracking() {
    const Ref<GameController> session = GameController::Instance();
    if (!session) return;
    // This site leaves the list before a successor is picked, and empty entries are dropped before
    // front() is read, so the selection does not land on a dead reference. With no site left it
    // becomes null.
    RemoveFirst(session->currentConsructions, Ref<OnMapArea>(this));
    if (session->currentSelectedConsruction == this) {
        RemoveEmpty(session->currentConsructions);
        session->SelectConstruction(session->currentConsructions.empty() ? nullptr : session->currentConsructions.front());
    }
}

} // namespace bw
