/*
 * Spawns a kit of loose parts in town and lets the player snap them in one stage at a time. Init
 * starts a routine that waits for a spawn point, creates the parts and sorts the targets into
 * stages by the parts' queue numbers. From then on currentQueue decides which targets accept a
 * part, which parts sparkle and which ghosts show. Each snap may move it on, and a restore works
 * it out again from what is already filled.
 */
#include "game/construction/tasks/building_with_templates.h"

#include "engine/render/mesh_renderer.h"
#include "game/construction/building/building.h"
#include "game/construction/sites/on_map_area.h"
#include "game/construction/stores/place.h"
#include "game/hud/notifications/ql_notifications2.h"
#include "game/machines/loose/snappable_object.h"
#include "game/session/records/plot_data.h"
#include "game/ui/tutorial/tutorial_manager.h"
#include "game/vehicles/places/main_base.h"

#include <algorithm>

namespace bw {
namespace {

constexpr int kFirstPartPlacedPage = 17;

void TellTooHigh() { QLNotifications2::Instance().SendNotification(NotificationTypes::TOO_HIGH_PREFAB_QUEUE); }

} // namespace

void BuildingWithTemplates::Init() {
    SnappableTarget::Init();
    // The kit's parts stand for the material delivered for them, which is put away as they appear. It stays
    // counted, so the delivery keeps its share through a save.
    if (build) build->HideAllProducts();
    // The routine may have to wait for a place, so the parts and stages need not exist yet when
    // Init returns.
    StartRoutine(SpawnTemplates());
}

// Called by CanStart before the step begins and by SpawnTemplates when the kit is placed, so both
// judge the same places.
Ref<Transform> BuildingWithTemplates::FindSpawnpoint() const {
    const Ref<GameController> session = GameController::Instance();
    using Spawnpoints = GameController::Spawnpoints;
    switch (spawnpoint) {
    case Spawnpoints::COMMON_STORE:
    case Spawnpoints::GRAVEL_PIT:
    case Spawnpoints::SAWMILL: {
        if (!session) return nullptr;
        Ref<Place> yard;
        // The loop does not stop at a match, so the last store with this point is used.
        for (const Ref<Place>& store : session->stores)
            if (store && store->point == spawnpoint) yard = store;
        return yard ? yard->GetSpawnPoint() : nullptr;
    }
    case Spawnpoints::CUSTOM_POINT: {
        // CanStart can come before Init has filled the building, hence the search through the
        // parents. A point on the site's area goes before the task's own customSpawnPoint.
        const Ref<Building> owner = build ? build : GetInParents<Building>(Inactive::Include);
        if (owner && owner->area && owner->area->customTemplateSpawnpoint) return owner->area->customTemplateSpawnpoint;
        if (customSpawnPoint) return customSpawnPoint->transform();
        return nullptr;
    }
    default: return session && session->mainBase ? session->mainBase->templatesSpawnPoint : nullptr;
    }
}

bool BuildingWithTemplates::CanStart(bool sendNotification) {
    if (FindSpawnpoint()) return true;
    if (sendNotification)
        QLNotifications2::Instance().SendNotification(NotificationTypes::CANT_SPAWN_PREFAB,
                                                      {GameController::StoreTypeToString(spawnpoint)});
    return false;
}

Routine BuildingWithTemplates::SpawnTemplates() {
    // In a restore the step may begin before the town's yards and base have registered.
    Ref<Transform> place = FindSpawnpoint();
    // Each pass tries the main base first, so the kit appears there when the chosen place gave
    // nothing. With no base point either, it waits a frame and asks for the chosen place again.
    while (!place) {
        const Ref<GameController> session = GameController::Instance();
        if (session && session->mainBase && session->mainBase->templatesSpawnPoint)
            place = session->mainBase->templatesSpawnPoint;
        else co_await EndOfFrame();
        if (!place) place = FindSpawnpoint();
    }
    if (templates) templates.Instantiate({place->position(), place->rotation()}, object());
    // The parts are children of the kit just created, so they can be collected only after it.
    // BuildStages then reads notDone, and GetLowestQueueIndex reads the stages, so this order must
    // hold.
    snappableObjects = GetAllInChildren<SnappableObject>();
    notDone = snappableObjects;
    if (HaveParts)
        if (const Ref<RelocateSnappableElements> layout = Get<RelocateSnappableElements>())
            layout->SetSnappablesPosition(notDone);
    if (stages.empty()) BuildStages();
    currentQueue = GetLowestQueueIndex();
    SelectNewQueueIndex();
}

// Derives the stages from the parts. A negative queue keeps a part out of them.
void BuildingWithTemplates::BuildStages() {
    for (const Ref<SnappableObject>& part : notDone) {
        if (!part || part->queue < 0) continue;
        // Grows the list to reach the part's index: with one stage present, a part of queue 2
        // makes it three long, and stage 1 stays empty unless a part with that number turns up.
        if (int(stages.size()) <= part->queue) stages.resize(std::size_t(part->queue) + 1);
        // The base answer: every free target of the part's shape, whatever its stage.
        RefList<Object> fitting = SnappableTarget::FindMatchingTargets(part);
        // Bound after the resize, which may move the stages in memory. Parts of the same shape
        // each add their targets, so a target can be listed twice in a stage or in several stages.
        RefList<Object>& stage = stages[std::size_t(part->queue)].objects;
        stage.insert(stage.end(), fitting.begin(), fitting.end());
    }
}

// Empty stages are passed over: with stage 0 full, stage 1 empty and a free target in stage 2, the
// answer is 2.
int BuildingWithTemplates::GetLowestQueueIndex() const {
    for (std::size_t i = 0; i < stages.size(); ++i)
        for (const Ref<Object>& target : stages[i].objects)
            if (target && !IsFilled(target)) return int(i);
    return currentQueue;
}

RefList<Object> BuildingWithTemplates::CurrentStage() const {
    return HasIndex(stages, currentQueue) ? stages[std::size_t(currentQueue)].objects : RefList<Object>{};
}

// A target listed for a later stage stays hidden unless the current stage lists it too. Targets in
// no stage at all may show.
bool BuildingWithTemplates::MayShow(Ref<Object> target) const {
    if (!showOnlyCurrentStage) return true;
    // The lower bound of zero keeps a negative index from turning into a huge unsigned one.
    for (std::size_t i = std::size_t(std::max(currentQueue + 1, 0)); i < stages.size(); ++i)
        if (Contains(stages[i].objects, target) && !Contains(CurrentStage(), target)) return false;
    return true;
}

void BuildingWithTemplates::SelectNewQueueIndex() {
    RefList<SnappableObject> due;
    const RefList<Object> stage = CurrentStage();
    for (const Ref<Object>& target : stage) {
        // A filled target has no part left to find, and would tell the player of a missing one.
        if (!target || IsFilled(target)) continue;
        const Ref<MeshRenderer> shape = target->GetInChildren<MeshRenderer>(Inactive::Include);
        if (!shape) continue;
        for (const Ref<SnappableObject>& part : FindMatchingSnappableObjects(*shape)) AddUnique(due, part);
    }
    // Goes through all the parts, not just the due ones, so that those of the previous stage stop
    // sparkling.
    for (const Ref<SnappableObject>& part : snappableObjects) {
        if (!part) continue;
        if (Contains(due, part)) part->Sparkle();
        else part->EndSparkling();
    }
    if (!showOnlyCurrentStage) return;
    // Free targets outside the current stage are switched off. Filled ones are left in the state
    // they have.
    for (const Ref<Object>& target : targets)
        if (target && !IsFilled(target)) target->SetActive(MayShow(target) && Contains(stage, target));
}

// Narrows the base answer to the current stage. BuildStages calls the base version directly,
// because with no stages yet this one would return nothing and send the notification.
RefList<Object> BuildingWithTemplates::FindMatchingTargets(Ref<SnappableObject> element) {
    const RefList<Object> stage = CurrentStage();
    RefList<Object> found;
    for (const Ref<Object>& target : SnappableTarget::FindMatchingTargets(element))
        if (Contains(stage, target)) AddUnique(found, target);
    if (found.empty()) TellTooHigh();
    return found;
}

// Judges by the part's own queue number, not by the stage lists. An empty element gets the
// notification and no target.
Ref<Object> BuildingWithTemplates::FindMatchingTarget(Ref<SnappableObject> element) {
    if (element && element->queue == currentQueue) return SnappableTarget::FindMatchingTarget(element);
    TellTooHigh();
    return nullptr;
}

void BuildingWithTemplates::SnappedObject(Ref<SnappableObject> element, Ref<Object> target) {
    RemoveFirst(notDone, element);
    SnappableTarget::SnappedObject(element, target);
    // Worked out after the base has handled the snap, since it depends on which targets are
    // filled. When the last target is filled the index stays as it was, and no new stage is
    // selected.
    const int lowest = GetLowestQueueIndex();
    if (lowest != currentQueue) {
        currentQueue = lowest;
        SelectNewQueueIndex();
    }
    TutorialManager::TriggerTutorial(kFirstPartPlacedPage);
}

void BuildingWithTemplates::LoadVariables(const PlotData& record) {
    SnappableTarget::LoadVariables(record);
    notDone.clear();
    // A part that is no longer active counts as built in.
    for (const Ref<SnappableObject>& part : snappableObjects)
        if (part && part->object().activeSelf()) notDone.push_back(part);
    // GetLowestQueueIndex falls back on the current index when everything is filled, so a finished
    // kit ends at 0 whatever value was there before.
    currentQueue = 0;
    currentQueue = GetLowestQueueIndex();
    const int total = Count(targets);
    // With 8 targets and 3 parts left, this reports 5 / 8 = 0.625.
    if (total > 0) JobProgress(float(total - Count(notDone)) / float(total));
    // Last, so that the restored stage's parts sparkle and its ghosts alone show.
    SelectNewQueueIndex();
}

// Matches the saved names to targets stage by stage. Without stages, the base does the work.
RefList<Object> BuildingWithTemplates::LoadVisibleWalls(const PlotData& record) {
    if (stages.empty()) return SnappableTarget::LoadVisibleWalls(record);
    std::vector<std::string> names = record.visibleWalls;
    RefList<Object> shown;
    for (std::size_t i = 0; i < stages.size(); ++i) {
        // A stage without targets is passed over, as it is in play.
        if (stages[i].objects.empty()) continue;
        bool any = false;
        for (const Ref<Object>& target : stages[i].objects) {
            if (!target || Contains(shown, target)) continue;
            const auto name = std::ranges::find(names, target->name);
            if (name == names.end()) continue;
            // Each saved name is used up by one target, so two targets that share a name need two
            // entries to be shown both.
            names.erase(name);
            target->SetActive(true);
            connectedObjects += 1;
            shown.push_back(target);
            any = true;
        }
        // A stage that shows nothing new ends the restore. With names saved for stages 0 and 2 but
        // none for 1, stage 2 is not shown.
        if (!any) break;
        currentQueue = int(i);
    }
    return shown;
}

} // namespace bw
