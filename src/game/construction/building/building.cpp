#include "game/construction/building/building.h"

#include "game/construction/building/delivery_zone.h"
#include "game/construction/catalogue/building_project.h"
#include "game/construction/sites/change_vehicle_layer.h"
#include "game/construction/sites/on_map_area.h"
#include "game/construction/tasks/mono_task.h"
#include "game/construction/tasks/product_delivery_task.h"
#include "game/ground/pit/building_ground.h"
#include "game/session/game_controller.h"
#include "game/session/records/building_stats.h"

namespace bw {

int& Building::currID() {
    // Shared by every building of the process, and never reset: a restored id is only raised above.
    static int next = 0;
    return next;
}

void Building::OnCreate() {
    questTarget = transform();
    if (constructionID == -1) constructionID = currID()++;
    area = GetInParents<OnMapArea>();
    layerChanger = GetInChildren<ChangeVehicleLayer>();
    if (!ground) ground = GetInChildren<BuildingGround>();
}

void Building::OnStart() {
    if (!area) area = GetInParents<OnMapArea>();
    // A template placed in the world without a site runs its own project.
    if (project && !area) Init(int(PlotObject::ParcelType::Standard), project, constructionID, false);
}

RefList<MonoTask> Building::BeginInit(Ref<BuildingProject> proj) {
    if (!area) area = GetInParents<OnMapArea>();
    products.clear();
    project = proj;
    return GetAllInChildren<MonoTask>();
}

void Building::Init(int /*parcelType*/, Ref<BuildingProject> proj, int /*id*/, bool isPreview) {
    const RefList<MonoTask> slots = BeginInit(proj);
    std::optional<int> terrain;
    if (area) terrain = int(area->terrainType);
    QueuePhases(slots, terrain, isPreview);
    FinishInit();
}

void Building::Init(int parcelType, Ref<BuildingProject> proj) {
    const RefList<MonoTask> slots = BeginInit(proj);
    QueuePhases(slots, parcelType, false);
    FinishInit();
}

void Building::Init(QuestProject& proj) {
    const RefList<MonoTask> slots = BeginInit(&proj);
    const auto firstSlotOf = [&](Ref<ConstructionTask> asset) -> Ref<MonoTask> {
        for (const Ref<MonoTask> slot : slots)
            if (slot->taskAsset == asset) return slot;
        return nullptr;
    };
    // The phases that the contract finds done stand at once, unpaid and unqueued.
    for (const Ref<ConstructionPhase> phase : proj.completedPhases) {
        if (!phase) continue;
        for (const Ref<ConstructionTask> asset : phase->tasks) {
            if (const Ref<MonoTask> slot = firstSlotOf(asset)) {
                slot->Init(true);
                slot->End(false);
            }
        }
    }
    // A contract lists each task once per step, and every occurrence takes the asset's first slot.
    for (int phaseIndex = 0; phaseIndex < Count(proj.phases); ++phaseIndex) {
        if (!proj.phases[phaseIndex]) continue;
        for (const Ref<ConstructionTask> asset : proj.phases[phaseIndex]->tasks)
            if (const Ref<MonoTask> slot = firstSlotOf(asset)) Enqueue(*slot, phaseIndex);
    }
    FinishInit();
}

void Building::QueuePhases(const RefList<MonoTask>& slots, std::optional<int> terrain, bool isPreview) {
    for (int phaseIndex = 0; phaseIndex < Count(project->phases); ++phaseIndex) {
        const Ref<ConstructionPhase> phase = project->phases[phaseIndex];
        if (!phase) continue;
        const bool filtered = terrain && !phase->ignoreTerrainRequirements && !project->ignoreTerrainType;
        for (const Ref<ConstructionTask> asset : phase->tasks) {
            if (!asset) continue;
            if (filtered && (int(asset->activePlotTypes) & *terrain) == 0) continue;
            // The n-th occurrence of an asset takes the slot whose `queue` is n.
            const int occurrence = int(std::ranges::count(allTasks, asset, [](Ref<MonoTask> s) { return s->taskAsset; }));
            const auto slot = std::ranges::find_if(slots, [&](Ref<MonoTask> s) {
                return s->taskAsset == asset && s->queue == occurrence;
            });
            if (slot == slots.end()) continue;
            if (isPreview) (*slot)->PrepareToPreview();
            Enqueue(**slot, phaseIndex);
        }
    }
}

void Building::Enqueue(MonoTask& slot, int phaseIndex) {
    slot.IsActive = true;
    slot.build = this;
    tasks.push_back(slot);
    allTasks.push_back(slot);
    queuedPhases_.push_back(phaseIndex);
    const Ref<ConstructionDeliveryTask> delivery = slot.taskAsset.As<ConstructionDeliveryTask>();
    if (delivery && AddUnique(deliveryTasks, slot)) InitDeliveryTask(slot, *delivery);
}

void Building::InitDeliveryTask(MonoTask& slot, const ConstructionDeliveryTask& asset) {
    // The dirt haul's slot has no zone, and needs no preparing.
    if (ProductDeliveryTask* const zone = ZoneOf(slot)) {
        zone->products = asset.products;
        const std::size_t count = asset.products.size();
        zone->requiredAmount.assign(count, 0);
        zone->deliveredAmount.assign(count, 0);
        zone->usedAmount.assign(count, 0);
        zone->store = asset.productSource;
        for (std::size_t i = 0; i < count; ++i) zone->requiredAmount[i] = project->GetProductRequiredAmount(asset.products[i]);
        zone->SetSpawnpoints();
    }
    // The zone counts from now on, long before its turn, without the step's objects.
    slot.Init(false);
}

void Building::FinishInit() {
    if (sb) FindVerts();
    stats = std::make_shared<BuildingStats>();
    if (const Ref<GameController> session = GameController::Instance(); session && area) {
        AddUnique(session->currentConsructions, area);
        session->SelectConstruction(area);
    }
    NextTask(false);
    inited = true;
    StartNavigationRefresh();
    saveTimestamp = Clock::Local();
    loaded = true;
}

void Building::FindVerts() {
    if (!ground) ground = GetInChildren<BuildingGround>();
    buildingVerts.clear();
    if (!ground) return;
    const Vec3 centre = ground->transform().InverseTransformPoint(transform().position());
    // Vertex indices are 16 bits wide, so a mesh of exactly 65,536 vertices selects none.
    const int count = std::uint16_t(ground->vertexCount());
    for (int vertex = 0; vertex < count; ++vertex)
        if (Distance(ground->verts[vertex], centre) <= size) buildingVerts.push_back(std::uint16_t(vertex));
}

Ref<BuildingTask> Building::CurrentWork() const { return currentTask ? currentTask->task : nullptr; }

} // namespace bw
