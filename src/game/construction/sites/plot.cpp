#include "game/construction/sites/plot.h"

#include "game/construction/building/building.h"
#include "game/construction/catalogue/building_project.h"
#include "game/construction/sites/warehouse_return.h"
#include "game/machines/loose/dragable_product.h"
#include "game/services/social/achievements_manager.h"
#include "game/session/events/named_events.h"
#include "game/session/game_controller.h"
#include "game/session/records/plot_data.h"
#include "game/vehicles/places/vehicle_spawnpoints.h"
#include "game/vehicles/vehicle.h"

#include "engine/physics/physics.h"

namespace bw {

namespace {

constexpr std::string_view kLotAchievement = "plot";          ///< A building finished on a lot.
constexpr std::string_view kEveryLotAchievement = "allplots"; ///< Every project of the catalogue finished once.

constexpr float kOwnerShare = 0.8f; ///< Of the price, for a lot that is sold back.
constexpr float kNearbyRise = 2;    ///< The price rises by this over the metres to the other running sites.

} // namespace

void Plot::OnStart() {
    OnMapArea::OnStart();
    if (!vsp) vsp = Get<VehicleSpawnpoints>();
}

void Plot::OnEnable() {
    OnMapArea::OnEnable();
    if (!spawnBuildingInStart) return;
    const Ref<GameController> session = GameController::Instance();
    const int id = session && session->currentProfile ? session->currentProfile->profileData.constructionsStarted++ : 0;
    Init(project, id, false);
}

int Plot::GetPrice(bool isOwned) const {
    int active = 0;
    Vec3 sum;
    if (const Ref<GameController> session = GameController::Instance()) {
        for (const Ref<Plot> other : session->parcelsList) {
            if (!other || other == this || !other->building) continue;
            if (!other->building->currentTask && !other->building->finished) continue;
            ++active;
            sum += other->transform().position();
        }
    }
    float rise = 0;
    if (active > 0) rise = kNearbyRise / std::max(Distance(transform().position(), sum / float(active)), 1.0f);
    float value = 0;
    if (building && project) {
        for (const Ref<ConstructionPhase> phase : project->phases) {
            if (!phase) break;
            value += phase->price * project->priceFactor;
        }
    }
    const float base = plotObj ? plotObj->price() : 0;
    return int((isOwned ? kOwnerShare : 1.0f) * base * (1 + rise) + value);
}

Inapp Plot::CoinPurchase() const {
    Inapp item;
    item.inappType = Inapp::Type::INTERNAL;
    item.coinPrice = GetPrice(false);
    if (plotObj) item.inapp_name = plotObj->inapp_name;
    return item;
}

void Plot::Init(Ref<BuildingProject> proj, int constructionId, bool isPreview) {
    CreateCulligGroup();
    // Also on a restore, which starts the project again: the roads were open when the town was built.
    DisableAISpawn();
    if (building) return;
    if (finishedBuildingModel) {
        finishedBuildingModel->Destroy();
        finishedBuildingModel = nullptr;
    }
    SetPropsActive(false);
    HideRemovedProps();
    if (!proj) return;
    project = proj;
    buildingTemplate = proj->GetTemplate();
    const Ref<Building> standing = GetInChildren<Building>();
    building = standing ? standing : PlaceBuilding(*proj);
    if (building && plotObj && project) {
        building->Init(int(plotObj->parcelType), project, constructionId, isPreview);
        // A project with no step for this soil ends within its set-up, and takes its building with it.
        if (building) building->loaded = true;
    }
    finished = false;
    Named::ProjectInitialized.Run(Ref<Plot>(this));
}

Plot::Occupants Plot::OnPlotNow() const {
    const Ref<GameController> session = GameController::Instance();
    Occupants found;
    if (!session) return found;
    const auto take = [&](Collider& collider) {
        // A piece on a bed is the piece's, unless it belongs to a site; anything else is its vehicle's.
        if (const Ref<DragableProduct> piece = collider.GetInParents<DragableProduct>(); piece && !piece->plotObj)
            AddUnique(found.products, piece);
        else if (const Ref<Vehicle> vehicle = collider.GetInParents<Vehicle>()) AddUnique(found.vehicles, vehicle);
    };
    for (const Ref<Collider> box : GetAll<Collider>()) {
        if (!box->isTrigger() || !box->activeAndEnabled()) continue;
        const Bounds bounds = box->bounds();
        for (const Ref<Collider> collider :
             Physics::OverlapBox({bounds.center, {}}, bounds.extents, session->vehiclesMask))
            if (collider && collider->activeAndEnabled()) take(*collider);
    }
    return found;
}

bool Plot::ClearPlotSite() {
    // A sold lot's building will never finish, so traffic comes back now.
    EnableAISpawn();
    return Clear(OnPlotNow());
}

bool Plot::Clear(const Occupants& occupants) {
    for (const Ref<Vehicle> vehicle : occupants.vehicles) DeliveVehicleFree(*vehicle, false);
    if (building) building->UnchangeLayers();
    // A piece that the finish has just sent back is already switched off, and is not met here.
    for (const Ref<DragableProduct> piece : occupants.products)
        if (piece) ReturnToWarehouse(*piece);
    if (const Ref<GameController> session = GameController::Instance(); session && session->currentProfile)
        for (PlotData& record : session->currentProfile->plots)
            if (record.plotObject == plotObj) record.owned = record.finishedBuilding = true;
    StopTracking();
    if (building) {
        building->object().Destroy();
        building = nullptr;
    }
    return true;
}

void Plot::ClearPlot() {
    if (building) {
        building->object().Destroy();
        building = nullptr;
    }
    SetPropsActive(true);
    finished = false;
}

void Plot::SpawnFinishedBuilding(bool loading) {
    DespawnContener();
    if (!project) return;
    RemoveBuilding();
    PlaceFinishedModel(loading);
    SetPropsActive(true);
    DespawnStaticVehicle();
    OnMapArea::SpawnFinishedBuilding(loading);
    // What stands on a lot that is being restored is the saved world's, and stays where it is.
    Clear(loading ? Occupants{} : OnPlotNow());
    AchievementsManager::CheckAchievement(kLotAchievement, 1);
    project->SetAchievementDone(true);
    if (EveryProjectDone()) AchievementsManager::CheckAchievement(kEveryLotAchievement, 1);
}

bool Plot::EveryProjectDone() {
    const Ref<GameController> session = GameController::Instance();
    if (!session || !session->buildingProjectsList) return false;
    return std::ranges::all_of(session->buildingProjectsList->list,
                               [](Ref<BuildingProject> listed) { return !listed || listed->isAchievementDone(); });
}

void Plot::PlaceFinishedModel(bool loading) {
    const Template model = loading ? project->GetSecondModel() : project->GetModel();
    if (!model) return;
    finishedBuildingModel = model.Instantiate(transform().pose(), object());
}

PlotData Plot::SaveData() {
    PlotData record = OnMapArea::SaveData();
    PackBuilding(record);
    record.project = project;
    record.owned = owned;
    if (finished) record.finishedBuilding = true;
    return record;
}

void Plot::LoadData(const PlotData& record) {
    OnMapArea::LoadData(record);
    owned = record.owned;
    project = record.project;
    if (record.finishedBuilding) {
        SpawnFinishedBuilding(true);
        return;
    }
    if (!project) return;
    Init(project, record.constructionID, false);
    if (building) building->LoadData(record);
}

} // namespace bw
