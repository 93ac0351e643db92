#pragma once

#include "engine/scene/component.h"
#include "engine/scene/resources.h"

namespace bw {

class BuildingProject;
class VehicleObject;

/// One goal. Several with one id and rising values are the tiers of an achievement.
class SingleAchievement : public Asset {
public:
    std::string achievementID; ///< Forms the terms "ACHIEVEMENT_…".
    std::string achievementName;
    std::string achievementDescription;
    int requiredValue = 1;
    std::string iconAtlas;
    std::string iconName;

    /// By the current company.
    bool isDone() const;
    /// Also tells the player. An achievement is never taken back.
    void SetDone();

private:
    std::string PreferenceKey() const;
};

class AchievementsList : public Asset {
public:
    static constexpr std::string_view kPath = "AchievementsList";

    RefList<SingleAchievement> achievements;
};

class AchievementsManager : public Component {
public:
    static Ref<AchievementsManager> Instance();

    Ref<AchievementsList> achievementsList;
    Ref<VehicleObject> staticCrane;     ///< Buying it completes "buy_crane".
    Ref<BuildingProject> pipeProject;   ///< Finishing it counts towards "pipes".
    Ref<BuildingProject> churchProject; ///< Finishing it completes "church".

    /// Completes every tier of that id which `value` reaches. Without a manager it does nothing.
    static void CheckAchievement(std::string_view achievementID, int value);
    /// Adds to one of the current company's lifetime counters, such as "revenue", and answers its new total.
    static int AddToCounter(std::string_view counter, int amount);

private:
    void OnCreate() override { object().KeepAcrossScenes(); }
};

} // namespace bw
