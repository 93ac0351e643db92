// A landmark of several buildings in one shared pit: placing the parts, following the one the player works on, adding
// up their progress, ending them one by one, and one record per part.
#include "game/construction/sites/big_special_building_manager.h"

#include "game/construction/building/building.h"
#include "game/construction/building/building_save_data.h"
#include "game/construction/catalogue/building_project.h"
#include "game/construction/tasks/mono_task.h"
#include "game/ground/pit/building_ground_proxy.h"
#include "game/session/events/events_manager.h"
#include "game/session/game_controller.h"
#include "game/session/records/plot_data.h"

namespace bw {
namespace {

void SetShown(Ref<Object> prop, bool shown) {
    if (prop) prop->SetActive(shown);
}

void AddTally(BuildingStats::Tally& into, const BuildingStats::Tally& from) {
    for (const auto& [key, value] : from) into[key] += value;
}

/// The time spent is left out: the parts were built side by side, not one after another.
void AddWork(BuildingStats& into, const BuildingStats& from) {
    into.dirtDug += from.dirtDug;
    into.cementUsed += from.cementUsed;
    into.dirtRolled += from.dirtRolled;
    AddTally(into.productsDelivered, from.productsDelivered);
    AddTally(into.moneySpent, from.moneySpent);
    AddTally(into.tasksIncome, from.tasksIncome);
}

/// Ends the step that a restore leaves current, unpaid, where the part had already run out of steps when it was saved.
void SettleEndedPart(Building& part) {
    if (const Ref<MonoTask> last = part.currentTask) {
        last->End(false);
        last->IsActive = false;
        AddUnique(part.finishedBuildTasks, last);
    }
    part.currentTask = nullptr;
    part.finished = true;
}

} // namespace

// The part.

SpecialBuildingPart::SpecialBuildingPart(Building& building, Quat rotation, Vec3 position,
                                         BigSpecialBuildingManager& owner)
    : build(&building), project(building.project), sbm(&owner) {
    building.transform().SetLocalPose({position, rotation});
}

void SpecialBuildingPart::Init() {
    if (!build || !sbm) return;
    bsd = build->Get<BuildingSaveData>();
    build->sendEvents = false; // The landmark speaks for its parts.
    build->sb = Ref<SpecialBuildingPart>(this);
    build->ground = sbm->ground;
    build->Init(int(sbm->terrainType), project);
}

float SpecialBuildingPart::Share() const {
    if (!build) return 0;
    if (build->finished) return 1;
    const int all = Count(build->allTasks);
    const int queued = int(build->tasks.size());
    return DivideOrZero(Clamp01(build->currentTaskDonePercentage()) + float(all - queued - 1), float(all));
}

void SpecialBuildingPart::UpdatePercentage() {
    if (sbm) sbm->UpdatePercentage();
}

bool SpecialBuildingPart::IsLeading() const { return build && sbm && sbm->building == build; }

PlotData SpecialBuildingPart::Save() const {
    PlotData record;
    if (bsd) bsd->PackData(record);
    record.project = project;
    // An ended part names no step; its restore replays them all and leaves it ended.
    if (build && build->finished) record.currentTask = nullptr;
    return record;
}

void SpecialBuildingPart::Load(const PlotData& record) {
    if (build && project == record.project) build->LoadData(record);
}

// The manager.

void BigSpecialBuildingManager::OnStart() {
    SpecialBuilding::OnStart();
    if (ground && !owned && !finished) SetShown(&ground->object(), false);
}

Routine BigSpecialBuildingManager::Init() {
    if (!specialProject || !owned || initiated) co_return;
    initiated = true;
    SetShown(beforeConstruction, false);
    if (ground) SetShown(&ground->object(), true);
    finished = false;
    buildings.clear();
    buildings.resize(specialProject->templatesNames.size());
    co_await EndOfFrame();
    // The parts find their holes in the shared pit, which must have started first.
    co_await Until([this] { return !ground || ground->isReady; });
    // A restore that met the landmark's finished record meanwhile places no part.
    if (finished) {
        buildings.clear();
        co_return;
    }
    for (int index = 0; index < Count(buildings); ++index) {
        const Template part = specialProject->GetTemplate(index);
        if (!part) continue;
        Object& placed = part.Instantiate(object());
        const Ref<Building> placedBuilding = placed.Get<Building>();
        if (!placedBuilding) continue;
        const Pose own{placed.transform().localPosition(), placed.transform().localRotation()};
        buildings[index] = std::make_unique<SpecialBuildingPart>(*placedBuilding, own.rotation,
                                                                 own.position + buildingSpawnOffset, *this);
        buildings[index]->Init();
    }
    LeadWithUnfinishedPart();
    if (const Ref<GameController> session = GameController::Instance()) {
        session->SelectConstruction(Ref<OnMapArea>(this));
        session->UpdateSpecialBuildingsData();
    }
}

void BigSpecialBuildingManager::LeadWithUnfinishedPart() {
    building = nullptr;
    for (const std::unique_ptr<SpecialBuildingPart>& part : buildings)
        if (part && part->build && !part->build->finished) {
            building = part->build;
            return;
        }
}

bool BigSpecialBuildingManager::CanBuild() const {
    if (!specialProject || specialProject->templatesNames.empty()) return false;
    for (int part = 0; part < Count(specialProject->templatesNames); ++part)
        if (!specialProject->GetTemplate(part)) return false;
    return true;
}

void BigSpecialBuildingManager::UpdatePercentage() {
    if (buildings.empty()) {
        percentage = 0;
        return;
    }
    float sum = 0;
    for (const std::unique_ptr<SpecialBuildingPart>& part : buildings) {
        if (!part) continue;
        const float share = part->Share();
        // The HUD and the route follow the part that the player is working on.
        if (share > part->lastShare_ && part->build && !part->build->finished) building = part->build;
        part->lastShare_ = share;
        sum += share;
    }
    percentage = sum / float(buildings.size());
    EventsManager::ConstructionProgressFun(kWholeSiteId, percentage, nullptr);
}

bool BigSpecialBuildingManager::EndPart(Building& part) {
    part.finished = true;
    part.currentTask = nullptr;
    const bool othersRun = std::ranges::any_of(buildings, [&](const std::unique_ptr<SpecialBuildingPart>& other) {
        return other && other->build && other->build != &part && !other->build->finished;
    });
    if (othersRun) {
        if (building == &part) LeadWithUnfinishedPart();
        UpdatePercentage();
        return false;
    }
    // The last part pays the one bonus and shows the one summary for the whole landmark.
    if (!part.stats) part.stats = std::make_shared<BuildingStats>();
    for (const std::unique_ptr<SpecialBuildingPart>& other : buildings)
        if (other && other->build && other->build != &part && other->build->stats)
            AddWork(*part.stats, *other->build->stats);
    part.sendEvents = true;
    building = &part;
    return true;
}

void BigSpecialBuildingManager::SpawnFinishedBuilding(bool /*loading*/) {
    if (finished) return;
    for (std::unique_ptr<SpecialBuildingPart>& part : buildings) {
        if (!part || !part->build) continue;
        part->build->UnchangeLayers();
        part->build->object().Destroy();
        part.reset();
    }
    buildings.clear();
    building = nullptr;
    DespawnContener();
    ShowFinishedLook();
    EventsManager::ConstructionFinishFun(kWholeSiteId, true, nullptr);
    finished = true;
    if (const Ref<GameController> session = GameController::Instance())
        std::erase_if(session->currentConsructions, [this](Ref<OnMapArea> site) { return site == this; });
    StopTracking();
}

void BigSpecialBuildingManager::ShowFinishedLook() {
    percentage = 1;
    SetShown(beforeConstruction, false);
    SetShown(afterConstruction, true);
    if (ground) SetShown(&ground->object(), false);
}

// The records.

std::vector<PlotData> BigSpecialBuildingManager::SaveMultipleData() {
    std::vector<PlotData> records;
    if (buildings.empty() && finished && specialProject) {
        // One finished record in place of each that a part wrote while it ran, or the parts would come back.
        for (int index = 0; index < Count(specialProject->templatesNames); ++index)
            if (const Template part = specialProject->GetTemplate(index))
                if (const Ref<Building> prototype = part.Prototype().Get<Building>())
                    records.emplace_back().project = prototype->project;
    }
    if (buildings.empty() && records.empty()) records.emplace_back();
    for (const std::unique_ptr<SpecialBuildingPart>& part : buildings) {
        // Parts still being placed: this save keeps the landmark's earlier records.
        if (!part) return {};
        records.push_back(part->Save());
    }
    for (PlotData& record : records) WritePlotData(record);
    return records;
}

void BigSpecialBuildingManager::WritePlotData(PlotData& record) const {
    record.owned = owned;
    record.plotObject = plotObj;
    record.finishedBuilding = finished;
}

void BigSpecialBuildingManager::LoadBuildingData(const PlotData& record) {
    ++partsToRestore_;
    StartRoutine(RestorePart(std::make_shared<const PlotData>(record)));
}

void BigSpecialBuildingManager::LoadDataForBuilding(const PlotData& record) {
    for (const std::unique_ptr<SpecialBuildingPart>& part : buildings)
        if (part && part->build && part->build->project == record.project) return part->Load(record);
}

Routine BigSpecialBuildingManager::RestorePart(std::shared_ptr<const PlotData> record) {
    co_await Until([this] { return building != nullptr || finished; });
    SpecialBuildingPart* match = nullptr;
    for (const std::unique_ptr<SpecialBuildingPart>& part : buildings)
        if (part && part->build && part->build->project == record->project) {
            match = part.get();
            break;
        }
    if (match) {
        const Ref<Building> restored = match->build;
        match->Load(*record);
        if (ground) ground->LoadVariables(record->groundVerts);
        co_await Until([restored] { return !restored || restored->loaded; });
        if (restored && !record->currentTask) SettleEndedPart(*restored);
        if (restored) match->lastShare_ = match->Share();
    }
    PartRestored();
}

void BigSpecialBuildingManager::PartRestored() {
    if (--partsToRestore_ > 0) return;
    partsToRestore_ = 0;
    LeadWithUnfinishedPart();
    UpdatePercentage();
    if (const Ref<GameController> session = GameController::Instance()) session->FinishedLoadingPlot(this);
}

} // namespace bw
