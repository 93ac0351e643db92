#pragma once

#include "engine/core/clock.h"
#include "game/construction/catalogue/building_project.h"
#include "game/construction/sites/on_map_area.h"

namespace bw {

class QuestProject;

/// Every contract of the catalogue. A site offers those of its own size.
class QuestProjectsList : public Asset {
public:
    RefList<QuestProject> list;
};

/// A site that offers one timed contract after another. The shorter the time allowed, the higher the reward.
class QuestArea : public OnMapArea {
public:
    BuildingProject::ProjectSize size{}; ///< It offers only projects of this size.
    Ref<QuestProjectsList> questsList;
    RefList<QuestProject> sortedProjects; ///< Those of `questsList` of the site's size, in list order.
    RefList<Object> objectsToHide; ///< Hidden while a building stands.
    float minMultiplier = 0.75f;
    float maxMultiplier = 1.3f;
    float minExpirationMinutes = 10; ///< Of an offer, and of the pause after a contract.
    float maxExpirationMinutes = 20;

    Ref<QuestProject> currentProject; ///< On offer, or running when `owned`.
    float rewardMultiplier = 1;
    float questProgress = 0;
    DateTime expirationDate = Clock::Local(); ///< Of the offer. Zero when no project was available.
    DateTime deadline = Clock::Local();
    bool loadedData = false; ///< A running contract is being restored, and so has had its supplies.

    /// True when there is an offer and the last building is gone.
    bool HasOffer() const;
    /// True when there is an offer, a building that can carry it out, and the last building is gone.
    bool CanClaim() const;
    int GetRewardValue() const;
    /// Seconds that the offer allows.
    float GetTimeAllowed() const;
    /// Seconds to the running contract's deadline.
    float GetTimeLeft() const;

    /// Draws a new offer.
    void Cycle();
    void Claim() override;
    void TaskProgress(float progress) override;
    /// Pays the reward, whether the work is done or the time is up, and winds the site down.
    void FinishQuest() override;
    void CollectReward() const;
    void ResolveTimer();

    void HideObjects();
    void ShowObjects();
    void DestroyOwnedProducts() const;
    void DestroyTemplate();
    void SetBuildingPlacement() {}
    void CreateCulligGroup() override;

    void LoadData(const PlotData& record) override;
    PlotData SaveData() override;

private:
    void OnEnable() override;
    void OnStart() override;

    void vehicleBought();
    Ref<QuestProject> DrawProject() const;
    DateTime DrawExpiry() const;
    void BuildSortedProjects();
    /// Stops the building as a finished contract stops it, but without announcing it finished.
    void TimeOut();
    /// Moves everyone off the site, whatever the step: the soil closes over whoever stays.
    void EvictEveryone();
    Routine ExpireQuest();
    Routine Init();
    Routine LoadRoutine(std::shared_ptr<const PlotData> record);
    Routine PendingDestroy();
    Routine SaveGameSoon();

    DateTime nextTimer_; ///< The offer's expiry, or the contract's deadline.
    float lastProgress_ = 0;
    int taskCount_ = -1;
};

} // namespace bw
