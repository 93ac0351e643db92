// Everything that the session asks of the sites: their restore, their records, and which one is tracked.
#include "engine/scene/find.h"
#include "game/construction/building/building.h"
#include "game/construction/sites/big_special_building_manager.h"
#include "game/construction/sites/plot.h"
#include "game/construction/sites/quest_area.h"
#include "game/hud/map/ui_map_events.h"
#include "game/session/events/events_manager.h"
#include "game/session/game_controller.h"

namespace bw {
namespace {

/// The tracked site of the last save carries this in place of a date.
constexpr std::int64_t kWasTracked = 1;

bool IsRunning(const PlotData& record) { return record.owned && !record.finishedBuilding && record.project; }

/// A contract's record names its own kind of project.
bool HasJob(const PlotData& record) {
    return record.owned && !record.finishedBuilding && (record.project || record.qProject);
}

void ReplaceEvery(std::vector<PlotData>& records, const PlotData& record) {
    bool replaced = false;
    for (PlotData& earlier : records)
        if (earlier.plotObject == record.plotObject) {
            earlier = record;
            replaced = true;
        }
    if (!replaced) records.push_back(record);
}

template <class Matches>
void ReplaceFirst(std::vector<PlotData>& records, const PlotData& record, Matches matches) {
    const auto earlier = std::ranges::find_if(records, matches);
    if (earlier == records.end()) records.push_back(record);
    else *earlier = record;
}

} // namespace

void GameController::FindSites() { onMapAreaList = FindAll<OnMapArea>(); }

// Restoring.

void GameController::LoadAllOnMapAreas() {
    // A site may report itself restored from within its `LoadData`; the moment waits until every site has had its
    // record, and until then no site's earlier record may be overwritten by a half-restored one.
    isLoadingSites = true;
    const std::vector<PlotData> records = currentProfile ? currentProfile->plots : std::vector<PlotData>{};
    for (const Ref<OnMapArea> site : RefList<OnMapArea>(onMapAreaList)) {
        if (!site) continue;
        LoadSite(*site, records);
        if (const Ref<Plot> plot = site.As<Plot>()) AddUnique(parcelsList, plot);
        if (const Ref<QuestArea> quest = site.As<QuestArea>()) AddUnique(questAreaList, quest);
    }
    isLoadingSites = false;
    if (!loadingPlots.AnyAlive()) GameLoaded();
}

void GameController::LoadSite(OnMapArea& site, const std::vector<PlotData>& records) {
    for (const PlotData& record : records) {
        if (!site.plotObj || record.plotObject != site.plotObj) continue;
        if (IsRunning(record)) loadingPlots.Add(site);
        if (HasJob(record)) restoringSites.Add(site);
        site.LoadData(record);
        if (record.resetDate == kWasTracked) areaToSelect = site;
    }
}

bool GameController::IsBeingRestored(OnMapArea& site) const {
    // A site stays so until it reports, or until its job is over without a report.
    return isLoadingSites || (restoringSites.Contains(site) && site.owned && !site.finished);
}

// Saving. A site that gives no record, or is still being restored, keeps the one that it had.

void GameController::UpdatePlotsData() {
    if (!currentProfile) return;
    if (onMapAreaList.empty()) FindSites();
    for (const Ref<OnMapArea> site : RefList<OnMapArea>(onMapAreaList)) {
        const Ref<Plot> plot = site.As<Plot>();
        if (!plot) continue;
        AddUnique(parcelsList, plot);
        if (IsBeingRestored(*plot)) continue;
        const PlotData record = plot->SaveData();
        if (record.plotObject) ReplaceEvery(currentProfile->plots, record);
    }
}

void GameController::UpdateQuestAreasData() {
    if (!currentProfile) return;
    for (const Ref<OnMapArea> site : RefList<OnMapArea>(onMapAreaList)) {
        const Ref<QuestArea> quest = site.As<QuestArea>();
        if (!quest) continue;
        AddUnique(questAreaList, quest);
        if (IsBeingRestored(*quest)) continue;
        const PlotData record = quest->SaveData();
        if (!record.plotObject) continue;
        ReplaceFirst(currentProfile->plots, record,
                     [&](const PlotData& earlier) { return earlier.plotObject == record.plotObject; });
    }
}

void GameController::UpdateSpecialBuildingsData() {
    if (!currentProfile) return;
    for (const Ref<OnMapArea> site : RefList<OnMapArea>(onMapAreaList)) {
        const Ref<SpecialBuilding> landmark = site.As<SpecialBuilding>();
        if (!landmark || IsBeingRestored(*landmark)) continue;
        if (const Ref<BigSpecialBuildingManager> parts = landmark.As<BigSpecialBuildingManager>()) {
            for (const PlotData& record : parts->SaveMultipleData()) {
                if (!record.plotObject) continue;
                ReplaceFirst(currentProfile->plots, record, [&](const PlotData& earlier) {
                    return earlier.plotObject == record.plotObject && earlier.project == record.project;
                });
            }
        } else if (const PlotData record = landmark->SaveData(); record.plotObject) {
            ReplaceEvery(currentProfile->plots, record);
        }
    }
}

// The tracked site.

void GameController::SelectConstruction(Ref<OnMapArea> site) {
    currentSelectedConsruction = site;
    UIMapEvents::GetInstance().ChangeTrackingProject(site, true);
    EventsManager::SelectedTargetMapIconPoint(site ? Ref(site->transform()) : nullptr);
}

void GameController::UpdateSelectedConstruction(int building, float /*percentage*/, Ref<ConstructionTask> /*task*/) {
    const Ref<OnMapArea> tracked = currentSelectedConsruction;
    if (!tracked || !tracked->building || onMapAreaList.empty() || tracked->building->constructionID == building)
        return;
    for (const Ref<OnMapArea> site : onMapAreaList)
        if (site && site->building && site->building->constructionID == building) {
            SelectConstruction(site);
            return;
        }
}

// Totals.

int GameController::GetConstructionFinished() const {
    return int(std::ranges::count_if(onMapAreaList, [](Ref<OnMapArea> site) { return site && site->finished; }));
}

bool GameController::HasOpenConstructionSites() const {
    return std::ranges::any_of(parcelsList, [](Ref<Plot> plot) { return plot && plot->building; });
}

} // namespace bw
