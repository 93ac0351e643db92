// A contract's site: its offers, its claim and deadline, its end and pay, and its record.
#include "game/construction/sites/quest_area.h"

#include "game/construction/building/building.h"
#include "game/construction/building/building_save_data.h"
#include "game/construction/economy/ql_payment_system.h"
#include "game/construction/sites/vehicle_counter.h"
#include "game/construction/tasks/building_task.h"
#include "game/construction/tasks/mono_task.h"
#include "game/machines/loose/dragable_product.h"
#include "game/session/events/named_events.h"
#include "game/session/game_controller.h"
#include "game/session/records/plot_data.h"
#include "game/vehicles/places/vehicle_spawnpoints.h"
#include "game/vehicles/vehicle.h"

#include "engine/core/random.h"

namespace bw {
namespace {

constexpr float kTimerInterval = 1;     ///< Seconds of the wall clock between looks at the timer.
constexpr float kClearingFade = 0.3f;   ///< Seconds before vehicles are moved off a site in view.
constexpr float kClearingWait = 1.1f;   ///< Seconds that the fade of the clearing takes.
constexpr float kSaveDelay = 5;         ///< Seconds between a contract's end and the save that records it.
constexpr float kRemovalInterval = 1;   ///< Seconds between looks at whether the building can go.
constexpr double kSecondsPerMinute = 60;

DateTime Now() { return Clock::Local(); }
bool IsNone(DateTime date) { return date.ticks == 0; }

} // namespace

// Offers.

void QuestArea::BuildSortedProjects() {
    sortedProjects.clear();
    if (!questsList) return;
    for (const Ref<QuestProject> candidate : questsList->list)
        if (candidate && candidate->size == size) sortedProjects.push_back(candidate);
}

Ref<QuestProject> QuestArea::DrawProject() const {
    const int count = Count(sortedProjects);
    const int start = Random::Shared().Int(0, count);
    for (int step = 0; step < count; ++step) {
        const Ref<QuestProject> candidate = sortedProjects[(start + step) % count];
        if (candidate && candidate->IsAvailable()) return candidate;
    }
    return nullptr;
}

DateTime QuestArea::DrawExpiry() const {
    return Now().PlusSeconds(Random::Shared().Range(minExpirationMinutes, maxExpirationMinutes) * kSecondsPerMinute);
}

void QuestArea::Cycle() {
    if (sortedProjects.empty()) BuildSortedProjects();
    if (sortedProjects.empty()) return;
    currentProject = DrawProject();
    if (currentProject) {
        rewardMultiplier = Random::Shared().Range(minMultiplier, maxMultiplier);
        expirationDate = DrawExpiry();
    } else {
        expirationDate = DateTime{};
    }
    nextTimer_ = expirationDate;
}

bool QuestArea::HasOffer() const { return currentProject && !owned && !building; }

bool QuestArea::CanClaim() const {
    // An offer that no building can carry out would run its clock and pay its reward for nothing.
    return HasOffer() && currentProject->GetTemplate();
}

int QuestArea::GetRewardValue() const {
    if (!currentProject) return 0;
    int sum = 0;
    for (const Ref<ConstructionPhase> phase : currentProject->phases)
        if (phase) sum += int(phase->price);
    return int(rewardMultiplier * float(sum));
}

float QuestArea::GetTimeAllowed() const {
    if (!currentProject) return 0;
    return currentProject->timeLimit * (2 - rewardMultiplier) * float(kSecondsPerMinute);
}

float QuestArea::GetTimeLeft() const { return owned ? std::max(0.0f, float(deadline.SecondsSince(Now()))) : 0; }

void QuestArea::CollectReward() const { QLPaymentSystem::AddCoins(GetRewardValue()); }

// The timer.

Routine QuestArea::ExpireQuest() {
    // The contract's clock is the wall clock: it runs on while the game is paused.
    for (;;) {
        if (nextTimer_.ticks <= Now().ticks) ResolveTimer();
        co_await RealSeconds(kTimerInterval);
    }
}

void QuestArea::ResolveTimer() {
    if (IsNone(expirationDate)) return;
    if (nextTimer_ == expirationDate) Cycle();
    else if (nextTimer_ == deadline) {
        Named::QuestTimeout.Run(*this);
        TimeOut();
        FinishQuest();
    }
}

void QuestArea::TimeOut() {
    if (const Ref<GameController> session = GameController::Instance())
        RemoveFirst(session->currentQuests, Ref<QuestArea>(this));
    if (!building) return;
    // A finished building starts no further step, so pays none; and its tasks stop sending supplies.
    building->finished = true;
    for (const Ref<MonoTask> slot : building->allTasks)
        if (slot && slot->task) slot->task->QuestEnd();
}

// Taking the offer and running it.

void QuestArea::Claim() {
    if (!CanClaim()) return;
    deadline = Now().PlusSeconds(GetTimeAllowed());
    owned = true;
    nextTimer_ = deadline;
    loadedData = false;
    StartRoutine("Init", Init());
}

Routine QuestArea::Init() {
    CreateCulligGroup();
    if (MoveVehiclesFromSite(kClearingFade)) co_await Seconds(kClearingWait);
    if (const Ref<GameController> session = GameController::Instance()) {
        AddUnique(session->currentQuests, Ref<QuestArea>(this));
        session->SelectConstruction(Ref<OnMapArea>(this));
    }
    if (!currentProject || building) co_return;
    building = PlaceBuilding(*currentProject);
    if (!building) co_return;
    HideObjects();
    building->questField = true;
    building->Init(*currentProject);
    if (!building) co_return; // A contract without a step for this site ends within its set-up.
    bsd = building->Get<BuildingSaveData>();
    taskCount_ = Count(building->allTasks);
    ResetVehiclesFromSite();
    if (const Ref<GameController> session = GameController::Instance()) session->UpdateQuestAreasData();
}

void QuestArea::TaskProgress(float progress) {
    if (taskCount_ > 0) questProgress = Clamp01(questProgress + (progress - lastProgress_) / float(taskCount_));
    lastProgress_ = progress;
}

// The end.

void QuestArea::FinishQuest() {
    if (!owned) return;
    CollectReward();
    owned = false;
    expirationDate = nextTimer_ = DrawExpiry();
    currentProject = nullptr;
    questProgress = lastProgress_ = 0;
    DespawnContener();
    StopTracking();
    StartRoutine("SaveGame", SaveGameSoon());
    StartRoutine("PendingDestroy", PendingDestroy());
    DestroyOwnedProducts();
}

Routine QuestArea::SaveGameSoon() {
    co_await Seconds(kSaveDelay);
    if (const Ref<GameController> session = GameController::Instance()) session->SaveGame();
}

void QuestArea::DestroyOwnedProducts() const {
    const Ref<GameController> session = GameController::Instance();
    if (!session) return;
    session->UpdateProfilesProductData();
    for (const Ref<DragableProduct> piece : RefList<DragableProduct>(session->productsList)) {
        if (!piece || !plotObj || piece->plotObj != plotObj) continue;
        piece->Disconnect();
        RemoveFirst(session->productsList, piece);
        piece->object().Destroy();
    }
    session->UpdateProfilesProductData();
}

Routine QuestArea::PendingDestroy() {
    for (;;) {
        co_await Seconds(kRemovalInterval);
        const Ref<GameController> session = GameController::Instance();
        const Ref<Vehicle> driven = session ? session->currentVehicle : nullptr;
        const bool nearby = driven && Distance(driven->transform().position(), transform().position()) < minDistance;
        if (IsGroupVisible() || nearby) continue;
        DestroyTemplate();
        co_return;
    }
}

void QuestArea::EvictEveryone() {
    if (!vCounter) return;
    vCounter->RefreshCollisions();
    for (const Ref<Vehicle> vehicle : vCounter->vehicles.Alive())
        if (!vehicle->isStationary) MoveVehicleOff(*vehicle);
}

void QuestArea::DestroyTemplate() {
    if (building) {
        EvictEveryone();
        building->UnchangeLayers();
        building->object().Destroy();
        building = nullptr;
    }
    ShowObjects();
    if (cg) DestroyCullingGroup();
}

void QuestArea::HideObjects() {
    for (const Ref<Object> prop : objectsToHide)
        if (prop) prop->SetActive(false);
    // The solid soil over the site's opening too, as on a lot: left standing, it would lie under the pit's surface, and
    // a bucket lowered into a dug hole would come to rest on it rather than cut in.
    SetPropsActive(false);
}

void QuestArea::ShowObjects() {
    for (const Ref<Object> prop : objectsToHide)
        if (prop) prop->SetActive(true);
    SetPropsActive(true);
}

void QuestArea::CreateCulligGroup() {
    // Wider spheres than a lot's: a contract's building is seen from farther off, and nothing sets a reference.
    const int rows = std::max(sphereRowsLimit, 1);
    const float spacing = 2 * fieldBounds / float(rows);
    cg.emplace(transform(), rows, spacing, fieldBounds / float(std::max(rows / 2, 1)));
}

// The record.

PlotData QuestArea::SaveData() {
    PlotData record = OnMapArea::SaveData();
    if (owned && building) {
        if (const Ref<Building> standing = GetInChildren<Building>(Inactive::Include)) building = standing;
        if (!bsd) bsd = building->Get<BuildingSaveData>();
        if (bsd) bsd->PackData(record);
    }
    // The time left is written whenever the contract runs, also before its building stands.
    if (owned) record.deadline = deadline.ticks - Now().ticks;
    record.resetDate = expirationDate.ticks;
    record.owned = owned;
    record.qProject = currentProject;
    return record;
}

void QuestArea::LoadData(const PlotData& record) {
    OnMapArea::LoadData(record);
    if (!plotObj || record.plotObject != plotObj) return;
    expirationDate = DateTime{record.resetDate};
    currentProject = record.qProject;
    owned = record.owned;
    if (!owned) {
        nextTimer_ = expirationDate;
        return;
    }
    deadline = nextTimer_ = DateTime{Now().ticks + record.deadline};
    // A record saved before the building stood names no step: the contract starts afresh, with its supplies.
    loadedData = bool(record.currentTask);
    StartRoutine("Init", Init());
    if (loadedData) StartRoutine("LoadRoutine", LoadRoutine(std::make_shared<const PlotData>(record)));
    else if (const Ref<GameController> session = GameController::Instance()) session->FinishedLoadingPlot(this);
}

Routine QuestArea::LoadRoutine(std::shared_ptr<const PlotData> record) {
    co_await Until([this] { return building != nullptr; });
    building->LoadData(*record);
    // The steps after the restored one, and later contracts, get their supplies again.
    co_await Until([this] { return !building || building->loaded; });
    loadedData = false;
}

// Lifecycle.

void QuestArea::OnEnable() {
    OnMapArea::OnEnable();
    ListenWhileEnabled(Named::DelaerVehicleBought(), this, &QuestArea::vehicleBought);
    ListenWhileEnabled(Named::GameLoaded(), this, &QuestArea::vehicleBought);
}

void QuestArea::OnStart() {
    // A contract's site keeps its rubble container and props as they are authored, unlike a lot.
    if (!vsp) vsp = Get<VehicleSpawnpoints>();
    if (!vCounter) vCounter = GetInChildren<VehicleCounter>();
    if (IsNone(nextTimer_)) nextTimer_ = expirationDate;
    BuildSortedProjects();
    StartRoutine("ExpireQuest", ExpireQuest());
}

void QuestArea::vehicleBought() {
    // A new vehicle may make more contracts possible; and after a load every unclaimed offer is drawn anew.
    const bool idle = IsNone(expirationDate) && !currentProject;
    const bool pending = !owned && currentProject;
    if (idle || pending) Cycle();
}

} // namespace bw
