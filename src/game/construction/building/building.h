#pragma once

#include "engine/core/clock.h"
#include "engine/scene/component.h"

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace bw {

class BuildingGround;
class BuildingProject;
class BuildingStats;
class BuildingTask;
class ChangeVehicleLayer;
class ConstructionDeliveryTask;
class ConstructionPhase;
class ConstructionTask;
class DragableProduct;
class MonoTask;
class OnMapArea;
class PlotData;
class Product;
class ProductDeliveryTask;
class QuestProject;
class SpecialBuildingPart;
class Vehicle;
class VehicleObject;

/// A construction in progress, at the root of a building template. It turns a project into a queue of step slots,
/// hears their progress, pays each as it ends and hands the finished work to its site.
class Building : public Component {
public:
    /// The next automatic `constructionID`.
    static int& currID();

    int constructionID = -1;      ///< Carried by this construction's events. -1 takes the next automatic id.
    Ref<BuildingProject> project; ///< Set in a template that starts by itself, or that is a part of a landmark.
    float size = 15.2f;           ///< Radius in metres.
    Ref<BuildingGround> ground;   ///< The pit. When empty, the first one below.

    Ref<OnMapArea> area;
    Ref<SpecialBuildingPart> sb; ///< Set when this is one part of a landmark.
    Ref<ChangeVehicleLayer> layerChanger;
    Ref<Transform> questTarget;
    Ref<Product> concrete;                    ///< What the first pouring step takes.
    std::vector<std::uint16_t> buildingVerts; ///< The vertices of a shared pit under this building, ascending.

    RefList<MonoTask> allTasks;      ///< Every queued slot, in order.
    std::deque<Ref<MonoTask>> tasks; ///< Those not yet started.
    RefList<MonoTask> finishedBuildTasks;
    RefList<MonoTask> deliveryTasks;
    Ref<MonoTask> currentTask;
    Ref<ConstructionTask> currentPhaseStep;
    int currentPhase = 0;

    std::shared_ptr<BuildingStats> stats;
    OrderedMap<Ref<Product>, int> products; ///< Delivered pieces.
    DateTime saveTimestamp;                 ///< Since when the time spent has not been booked.
    int skillDigging = 0, skillTransporting = 0, skillRolling = 0, skillPickingUp = 0, skillCementFilling = 0;
    std::uint8_t skipsUsed = 0;
    bool hasCraneBeenDelivered = false;

    bool questField = false; ///< The site is a contract.
    bool isActive = false;   ///< Switched by the older company panel, for its own display.
    bool sendEvents = true;
    bool inited = false;  ///< The queue is built and its first step started.
    bool loading = false; ///< A restore has begun. It stays set afterwards.
    bool loaded = false;  ///< Live: set up, and not in the middle of a restore.
    bool finished = false;
    bool nextTaskTriggered = false; ///< A step change is pending.

    // Building the queue. Each form starts the first step.

    /// For a lot. Steps are filtered by the site's terrain.
    void Init(int parcelType, Ref<BuildingProject> proj, int id, bool isPreview);
    /// For a landmark, or a part of one. Steps are filtered by `parcelType`.
    void Init(int parcelType, Ref<BuildingProject> proj);
    /// For a contract, whose completed phases stand at once.
    void Init(QuestProject& proj);
    void FindVerts();
    /// The player has picked this building. It needs no further start.
    void StartBuilding() {}

    // Progress.

    /// The done fraction of the current step.
    float currentTaskDonePercentage() const { return donePercentage_; }
    void SetCurrentTaskDonePercentage(float value) { donePercentage_ = Clamp(value, 0, 100); }
    /// The current step's task; empty without one.
    Ref<BuildingTask> CurrentWork() const;
    void JobProgress(float percent, Ref<BuildingTask> bt);
    void DeliveryProgress(Ref<ConstructionTask> ct, Ref<Product> prod, float percent);
    /// The excavator's bucket has been emptied, which is what ends a dig.
    void ScoopEmpty();
    void SendTaskProgressEvent();

    // Changing steps.

    bool CanSkip(bool /*debugSkipp*/ = false) const { return true; }
    /// Ends the current step, free of charge, and pays it for the share done.
    void SkipTask(bool debugSkipp = false);
    bool CanStartNextTask(bool sendNotification, bool skipp);
    /// Ends and pays the current step, and starts the next.
    void NextTask(bool skip);
    void CallFinishedEvent();
    void CallQuestFinishedEvent();

    // Money and statistics.

    /// The current step's pay as things stand, before the penalty.
    int GetPrice() const;
    /// What the dirt heaped on the site would cost.
    int GetPenalty() const;
    /// Sends the loose pieces near the building that belong to no site back to the warehouse.
    void ReturnProducts();
    /// Pays that share of the income as the completion bonus, with the season's on top, and returns the sum.
    int RewardPlayer(float percent);
    /// A snapshot that includes the running step and the time since `saveTimestamp`.
    std::shared_ptr<BuildingStats> GetCurrentBuildingStats();
    /// Brings `stats` up to date with the time spent and the dirt dug, and restarts `saveTimestamp`.
    void BookRunningStats();
    void RefreshStats();
    void AddMoneySpentToStats(const std::string& deliveredObject, int cost);
    std::string GetDeliveryMsg(const std::string& deliveredObject) const;
    void CraneDelivered(const VehicleObject& crane);

    // Products on the site.

    void SpawnProducts(Ref<Product> product, int amount);
    /// The zero vector when the site has no place for it.
    Vec3 GetProductSpawnPoint(Ref<Product> prod) const;
    /// How much of it the site still needs.
    int GetProductRequiredAmount(Ref<Product> prod) const;
    void DestroyResources(Ref<Product> product, int amount);
    void ShowProducts(Ref<Product> prod, int amount);
    void HideAllProducts();
    /// Pieces that lie in finished delivery zones and count towards nothing.
    RefList<DragableProduct> GetUnwantedProductsList() const;
    OrderedMap<Ref<Product>, int> GetUnwantedProductsDict() const;
    /// The zones of the delivery steps, in order.
    RefList<ProductDeliveryTask> DeliveryZones() const;

    // The rest.

    /// Replays the queue up to the record's step, one step a frame and without pay. Call it after `Init`.
    void LoadData(const PlotData& record);
    void UnchangeLayers();
    void UnchangeLayers(Ref<Vehicle> vehicle);
    /// Returns every work step to its unstarted state.
    void ResetGroundLevel();

private:
    void OnCreate() override;
    void OnStart() override;

    // building.cpp
    /// The step slots of the template, in hierarchy order.
    RefList<MonoTask> BeginInit(Ref<BuildingProject> proj);
    /// Without `terrain`, no step is left out for its soil.
    void QueuePhases(const RefList<MonoTask>& slots, std::optional<int> terrain, bool isPreview);
    void Enqueue(MonoTask& slot, int phaseIndex);
    void InitDeliveryTask(MonoTask& slot, const ConstructionDeliveryTask& asset);
    void FinishInit();
    /// The place in `allTasks` of the current step; -1 before the first.
    int CurrentEntry() const { return currentTask ? Count(allTasks) - int(tasks.size()) - 1 : -1; }

    // building_progress.cpp
    bool IsDigging() const;
    Routine RemindToEmptyScoop();
    Ref<MonoTask> FindDelivery(Ref<ConstructionTask> ct) const;
    bool HasPassed(const MonoTask& slot) const;
    void EndDelivery(Ref<ConstructionTask> ct);
    void UndoDelivery(Ref<ConstructionTask> ct, float perc);
    void CallTaskEvent(const MonoTask& slot, float progress, bool isFinished);
    void CallDeliveryEvent(Ref<ConstructionTask> ct, float progress, bool isFinished) const;

    // building_steps.cpp
    void StartStepChange(bool skipped);
    Routine NextTaskDelayed(bool skipped);
    Ref<MonoTask> TakeNextSlot();
    void CloseCurrentStep(bool skipped);
    bool OpenCurrentStep();
    void AnnounceCurrentStep();
    void ShowContainerIfNeeded();
    /// Opens the tutorial page that explains the kind of step that has just started.
    void CheckTutorial();

    // building_pay.cpp
    void PayCurrentStep();

    // building_skip.cpp
    void EndConstruction();
    void AnnounceFinish();

    // building_restore.cpp
    Routine LoadingRoutine(std::shared_ptr<const PlotData> record);
    bool IsSavedStep(const PlotData& record) const;
    void ReplayCurrentStep();
    void RestoreCurrentStep(const PlotData& record);
    void RestoreStats(const PlotData& record);

    // building_products.cpp
    RefList<ProductDeliveryTask> DoneDeliveryZones() const;

    // building_navigation.cpp
    void StartNavigationRefresh();
    void StopNavigationRefresh();
    Routine RefreshQuestTarget();

    std::vector<int> queuedPhases_; ///< The phase for which each of `allTasks` was queued.
    OrderedMap<Ref<MonoTask>, float> deliveryShares_; ///< The last share that each delivery zone reported.
    float donePercentage_ = 0;
    int stepChangeSerial_ = 0; ///< Tells the latest step change from one that it overtook.
    bool refreshingQuestTarget_ = false;
};

} // namespace bw
