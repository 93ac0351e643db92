/*
 * Writes the current company's figures, its vehicle, its tracked site and its achievements into
 * the widgets of the company panel. Build runs the four parts in turn, each reading its own source
 * and sharing no result with the others. Most texts go through Show, which skips a label that the
 * layout leaves out. The achievement rows are made anew on each Build, and each row then fills
 * itself.
 */
#include "game/ui/profiles/ui_profile_panel.h"

#include "engine/animation/animator.h"
#include "engine/platform/localization.h"
#include "engine/widgets/graphics/image.h"
#include "engine/widgets/graphics/text.h"
#include "game/construction/building/building.h"
#include "game/construction/catalogue/building_project.h"
#include "game/construction/catalogue/vehicle_object.h"
#include "game/construction/sites/on_map_area.h"
#include "game/hud/tracked_site.h"
#include "game/services/social/achievements_manager.h"
#include "game/services/social/social_manager.h"
#include "game/session/game_controller.h"
#include "game/ui/frame/rows.h"
#include "game/ui/frame/sprites_atlas.h"
#include "game/ui/profiles/ui_profiles.h"
#include "game/ui/widgets/ui_progress_circle.h"
#include "game/vehicles/vehicle.h"

#include <fmt/format.h>

namespace bw {
namespace {

void Show(Ref<Text> text, std::string_view value) {
    if (text) text->SetText(value);
}

/// An empty lot and a timed contract's site have no project of their own, but their building may have one.
Ref<BuildingProject> ProjectOf(const OnMapArea& site) {
    // The site's own project wins, and the building's is only the fallback; with neither the
    // result is null.
    if (site.project) return site.project;
    return site.building ? site.building->project : nullptr;
}

} // namespace

std::string DistanceText(float kilometres) {
    // Rounding to whole hundredths comes before the split, so that a carry reaches the kilometres:
    // 1.999 becomes 200 and reads "2.00 km", and 1234.5 becomes 123450 and reads "1 234.50 km".
    const auto hundredths = static_cast<long long>(std::llround(double(kilometres) * 100));
    return fmt::format("{}.{:02} km", GroupedDigits(hundredths / 100), std::abs(hundredths % 100));
}

void UIProfilePanel::Build() {
    // ShowCompany dereferences the current profile without a check of its own and relies on this
    // one.
    if (!Profile::Current()) return;
    ShowCompany();
    ShowVehicle();
    ShowTrackedSite();
    ShowAchievements();
}

void UIProfilePanel::ShowCompany() {
    Profile& profile = *Profile::Current();
    const Ref<GameController> session = GameController::Instance();
    const int level = profile.playerLevel();
    Show(profileName, profile.userName);
    Show(currentLevel, std::to_string(level));
    Show(companyValue, GroupedDigits(profile.GetCompanyValue()));
    // This label receives the number of finished constructions, whatever its name suggests.
    Show(fines, std::to_string(session ? session->GetConstructionFinished() : 0));
    Show(totalDistance, DistanceText(session ? session->GetTraveledDist() : 0));
    // One value feeds both the bar and its percentage, so the two agree.
    const float fill = profile.GetLevelFill();
    if (levelFill) levelFill->fillAmount = fill;
    Show(levelFillPercent, PercentLabel(fill));
    Show(currentLevelStats, fmt::format("{} {}", Localization::Translate("LEVEL"), level));
}

void UIProfilePanel::ShowVehicle() {
    const Ref<Vehicle> vehicle = DrivenVehicle();
    const Ref<VehicleObject> asset = vehicle ? vehicle->vehicleObject : nullptr;
    if (currentTruckImage) {
        currentTruckImage->sprite = asset ? IconOf(*asset) : nullptr;
        // Without a vehicle or an icon the image is switched off, rather than left as an empty
        // graphic.
        currentTruckImage->SetEnabled(currentTruckImage->sprite != nullptr);
    }
    Show(currentTruckName, asset ? asset->vehicleName : "");
}

void UIProfilePanel::ShowTrackedSite() {
    const Ref<OnMapArea> site = TrackedSite();
    const Ref<BuildingProject> project = site ? ProjectOf(*site) : nullptr;
    // The two blocks exclude each other. A tracked site for which no project is found counts as no
    // mission.
    if (missionData) missionData->SetActive(project != nullptr);
    if (noMissionData) noMissionData->SetActive(project == nullptr);
    if (!project) return;
    Show(missionName, project->ShownName());
    Show(missionDescription, project->ShownDescription());
    // The site needs no check here, since a project can only have been found through it.
    const float progress = site->GetBuildingProgress();
    if (missionFill) missionFill->fillAmount = progress;
    if (const Ref<UIProgressCircle> ring = missionData->GetInChildren<UIProgressCircle>(Inactive::Include))
        ring->Animate(progress, 0);
    Show(missionFillPercent, PercentLabel(progress));
}

void UIProfilePanel::ShowAchievements() {
    if (!achievementsContainer) return;
    // Cleared before the list is checked, so a missing list leaves an empty container and no rows
    // from an earlier Build.
    ClearRows(*achievementsContainer);
    if (!achievementsList) return;
    for (const Ref<SingleAchievement> achievement : achievementsList->achievements) {
        if (!achievement) continue;
        UISingleAchievement& row = AddRow<UISingleAchievement>(achievementPrefab, *achievementsContainer);
        // Must be set before Build, which returns at once without an achievement.
        row.achievement = achievement;
        row.Build();
    }
}

void UIProfilePanel::ShowLeaderBoards() { SocialManager::ShowLeaderBoards(); }

void UISingleAchievement::Build() {
    if (!achievement) return;
    // The sprite is replaced only when both the atlas and the name are given; otherwise the one
    // from the row's template stays.
    if (icon && !achievement->iconAtlas.empty() && !achievement->iconName.empty())
        icon->sprite = SpritesAtlas::GetInstance().GetSprite(achievement->iconAtlas, achievement->iconName);
    Show(achievementName, Localization::TranslateName("ACHIEVEMENT_", achievement->achievementID));
    Show(achievementDescription, Localization::TranslateName("ACHIEVEMENT_", achievement->achievementID, "_DESCRIPTION"));
    // Only a finished achievement fires the trigger; the others keep the animator's starting look.
    if (achievement->isDone() && animator) animator->SetTrigger("IsDone");
}

void UIProfileName::OnEnable() {
    const Ref<Text> text = Get<Text>();
    // The name is read at each enabling, so a change made while the text is shown appears the next
    // time it is enabled.
    if (text && Profile::Current()) text->SetText(Profile::Current()->userName);
}

} // namespace bw
