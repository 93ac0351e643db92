#pragma once

#include "engine/scene/template.h"
#include "game/ui/frame/ui_panel.h"

namespace bw {

class AchievementsList;
class Animator;
class Image;
class SingleAchievement;
class Text;

/// The company panel in the town: level, value, distance, the tracked site and the achievements.
class UIProfilePanel : public UIPanel {
public:
    Ref<Text> profileName, currentLevel, companyValue, levelFillPercent, currentLevelStats, totalDistance, fines;
    Ref<Image> levelFill, currentTruckImage;
    Ref<Text> currentTruckName;
    Ref<Text> missionName, missionFillPercent, missionDescription;
    Ref<Image> missionFill;
    Ref<Object> missionData, noMissionData;
    Ref<AchievementsList> achievementsList;
    Template achievementPrefab; ///< A row carrying `UISingleAchievement`.
    Ref<Object> achievementsContainer;
    std::string shortMessagePage; ///< Scheme and host of the short-message network; empty to open nothing.

    void Build() override;
    void ShowLeaderBoards();
    /// Asks the social network to invite a friend. Its reply comes to this panel, which has nothing to do with it.
    void InviteFriends();
    void LoginOnFacebook();
    // Each shares the company's value, and reports the share.
    void ShareOnFacebook();
    void ShareOnTwitter();

private:
    void ShowCompany();
    void ShowVehicle();
    void ShowTrackedSite();
    void ShowAchievements();
    void ReportShare() const;
};

/// One achievement of the company panel.
class UISingleAchievement : public Component {
public:
    Ref<Image> icon;
    Ref<Text> achievementName, achievementDescription;
    Ref<SingleAchievement> achievement;
    Ref<Animator> animator;

    void Build();
};

/// Shows the company's name in the text on its object.
class UIProfileName : public Component {
private:
    void OnEnable() override;
};

/// The distance as the company panel writes it: two decimals, grouped thousands, and " km".
std::string DistanceText(float kilometres);

} // namespace bw
