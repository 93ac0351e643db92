#include "game/construction/building/building.h"

#include "game/construction/sites/on_map_area.h"
#include "game/construction/sites/plot.h"
#include "game/construction/sites/quest_area.h"
#include "game/construction/sites/warehouse_return.h"
#include "game/construction/tasks/building_task.h"
#include "game/construction/tasks/mono_task.h"
#include "game/machines/loose/dragable_product.h"
#include "game/session/events/events_manager.h"
#include "game/session/events/named_events.h"
#include "game/session/game_controller.h"
#include "game/ui/tutorial/tutorial_manager.h"

namespace bw {

namespace {

constexpr float kCompletionBonus = 0.1f; ///< Of everything that the steps paid.
constexpr float kReturnRadius = 30;      ///< Metres around the building from which loose pieces go back.
// The tutorial's pages for a finished building: the second's and the one after the first, each only at its turn, and
// the first's at any time before it.
constexpr int kSecondBuildingPage = 34, kAfterFirstBuildingPage = 23, kFirstBuildingPage = 22;

} // namespace

void Building::SkipTask(bool /*debugSkipp*/) {
    // Skipping is free: the step is paid for its share done, and its task hears that it was skipped.
    nextTaskTriggered = false;
    StopRoutine("NextTaskDelayed");
    StartStepChange(true);
    skipsUsed = std::uint8_t(skipsUsed + 1);
}

void Building::ReturnProducts() {
    for (const Ref<DragableProduct> piece : UnmarkedProductsNear(transform().position(), kReturnRadius))
        if (piece) ReturnToWarehouse(*piece);
}

void Building::CallFinishedEvent() {
    StopNavigationRefresh();
    ReturnProducts();
    if (!area) area = GetInParents<OnMapArea>();
    BookRunningStats();
    if (area) area->SetStats(stats);
    finished = true;
    RewardPlayer(kCompletionBonus);
    AnnounceFinish();
    // Here, where every finish passes: the clean-up step's own routine ends with the building that the finish replaces.
    TutorialManager::TriggerTutorial(kSecondBuildingPage, false, false);
    TutorialManager::TriggerTutorial(kAfterFirstBuildingPage, false, false);
    TutorialManager::TriggerTutorial(kFirstBuildingPage, false, true);
    if (area) {
        area->SpawnFinishedBuilding(false);
        area->DespawnStaticVehicle();
    }
}

void Building::AnnounceFinish() {
    if (!sendEvents) return;
    EventsManager::ProjectFinished(area);
    if (area) Named::ProjectFinished.Run(area.As<Plot>());
}

void Building::CallQuestFinishedEvent() {
    // Only a contract's site builds with `questField`, so the site is a `QuestArea`.
    if (const Ref<GameController> session = GameController::Instance(); session && area)
        std::erase_if(session->currentQuests, [&](Ref<QuestArea> quest) { return quest.get() == area.get(); });
    finished = true;
    if (sendEvents && area) Named::QuestFinished.Run(static_cast<QuestArea&>(*area));
    for (const Ref<MonoTask> slot : allTasks)
        if (slot && slot->task) slot->task->QuestEnd();
    if (area) area->FinishQuest();
}

} // namespace bw
