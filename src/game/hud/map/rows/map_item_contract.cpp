/*
 * Drives a map row that stands for one of two subjects: the icon's quest area when it has one,
 * otherwise its special building. Build, the job button and the toggle make that same choice,
 * quest area first, so a change to the order has to be made in each of them. Build sets `built`
 * only after a subject was found and shown, and OnEnable refills only such rows. Taking the job
 * closes the map and opens the contracts panel with the icon as its subject; the row itself
 * changes nothing on the site.
 */
#include "game/hud/map/rows/map_item_contract.h"
#include "game/construction/building/building.h"
#include "game/session/records/plot_data.h" // before the building, which holds records

#include "engine/core/text.h"
#include "engine/platform/localization.h"
#include "engine/widgets/controls/button.h"
#include "engine/widgets/graphics/text.h"
#include "game/construction/catalogue/building_project.h"
#include "game/construction/sites/quest_area.h"
#include "game/construction/sites/special_building.h"
#include "game/hud/map/map_icon_point.h"
#include "game/hud/map/rows/subject_panels.h"
#include "game/hud/tracked_site.h"
#include "game/session/game_controller.h"
#include "game/session/records/profile.h"
#include "game/ui/widgets/row_parts.h"

#include <cmath>

namespace bw {
namespace {

Ref<SpecialBuilding> SiteOf(Ref<MapIconPoint> icon) { return icon ? icon->specialBuilding : nullptr; }

// Without a profile the level counts as 0, so in MayTakeJob a project that requires 1 or more
// stays closed.
int PlayerLevel() {
    Profile* profile = Profile::Current();
    return profile ? profile->playerLevel() : 0;
}

/// The sum of the phases' prices, each rounded half to even as the price list has them.
int SumOfPhases(const BuildingProject& project) {
    int sum = 0;
    // Each price is rounded before it is added: two phases at 2.5 give 2 + 2 = 4, where rounding
    // the total would give 5. Null phases add nothing.
    for (const Ref<ConstructionPhase> phase : project.phases)
        if (phase) sum += int(std::nearbyint(phase->price));
    return sum;
}

// Rounds up, so 61 seconds reads "2 min" and "0 min" appears only when no time is left; a negative
// time is raised to 0 first.
std::string MinutesLabel(float seconds) {
    return std::to_string(int(std::ceil(std::max(0.0f, seconds) / 60))) + " min";
}

} // namespace

void MapItemContract::OnCreate() {
    MapItem::OnCreate();
    Bind(takeJobButton, &MapItemContract::TakeJob);
    Bind(detailsButton, &MapItemContract::ShowDetails);
    // Bind skips a null button by itself, but this wrapper has to be tested before it can be asked
    // for its button.
    if (breakeJobButton) Bind(breakeJobButton->button(), &MapItemContract::BreakJob);
    Bind(trackingButton, &MapItemContract::TrackProject);
}

void MapItemContract::OnEnable() {
    // The row misses what happens while the map is closed, so it looks again each time it is shown.
    if (built) Build();
    // Needed besides Build, which is skipped for an unbuilt row and may return before it reaches
    // the button.
    if (takeJobButton) takeJobButton->object().SetActive(MayTakeJob());
}

bool MapItemContract::MayTakeJob() const {
    if (const Ref<QuestArea> offer = iconPoint ? iconPoint->questArea : nullptr)
        return offer->HasOffer() && offer->IsUnlocked();
    const Ref<SpecialBuilding> site = SiteOf(iconPoint);
    // The requirement is compared with the player's level, and an equal level is enough: level 5
    // passes a requirement of 5 and fails one of 6. A site without a project has no requirement.
    return site && !site->owned && !(site->project && PlayerLevel() < site->project->requiredExp);
}

void MapItemContract::Build() {
    if (const Ref<QuestArea> offer = iconPoint ? iconPoint->questArea : nullptr) {
        BuildOffer(*offer);
        return;
    }
    const Ref<SpecialBuilding> site = SiteOf(iconPoint);
    // Returning here leaves `built` as it was, so a row that has never found its site keeps its
    // template texts and is not refilled on enabling.
    if (!site || !site->plotObj) return;
    Describe(Localization::Term("SPECIAL_BUILDING_", site->plotObj->name));
    ShowProgress();
    ShowProfit();
    if (alreadyBuildIcon) alreadyBuildIcon->SetActive(site->finished || site->percentage == 1);
    if (takeJobButton) takeJobButton->object().SetActive(MayTakeJob());
    built = true;
}

void MapItemContract::BuildOffer(QuestArea& offer) {
    // A contract's row names the contract on offer or running, and pays its reward; a running one counts down.
    if (offer.currentProject) {
        if (headerText) headerText->SetText(offer.currentProject->ShownName());
        if (descriptionText)
            descriptionText->SetText(
                offer.owned ? Fill(Localization::Translate("CONTRACT_TIME_LEFT"), MinutesLabel(offer.GetTimeLeft()))
                            : offer.currentProject->ShownDescription());
    } else {
        // Between offers the row names the site, as a lot's row does, so that no two rows read alike.
        if (headerText && offer.plotObj) headerText->SetText(offer.plotObj->ShownName());
        if (descriptionText) descriptionText->SetText(Localization::Translate("CONTRACT_SITE_DESCRIPTION"));
    }
    // For a quest area `profitValue` holds the reward, shown as it is; the bonus factor in
    // ShowProfit applies to landmarks only.
    profitValue = offer.GetRewardValue();
    if (profit) profit->SetText(std::to_string(profitValue));
    if (progressValue) progressValue->SetText(PercentLabel(offer.questProgress));
    if (alreadyBuildIcon) alreadyBuildIcon->SetActive(false);
    if (takeJobButton) takeJobButton->object().SetActive(MayTakeJob());
    built = true;
}

void MapItemContract::ShowProgress() {
    const Ref<SpecialBuilding> site = SiteOf(iconPoint);
    if (progressValue && site) progressValue->SetText(PercentLabel(site->percentage));
}

void MapItemContract::ShowProfit() {
    const Ref<SpecialBuilding> site = SiteOf(iconPoint);
    // Stored before the checks below, so the value is current even when there is no label or
    // session to show it with.
    profitValue = site && site->project ? SumOfPhases(*site->project) : 0;
    const Ref<GameController> session = GameController::Instance();
    if (!profit || !session) return;
    const float bonus = session->environmentConfiguration.buildingCompletionBonusPercent;
    // The setting is a plain factor on the sum and the result is rounded down: 0.25 of 1010 is
    // 252.5 and shows 252, while `profitValue` keeps 1010.
    profit->SetText(std::to_string(int(std::floor(bonus * float(profitValue)))));
}

void MapItemContract::StateChanged() {
    // The base goes first, so its analytics entry carries the header as it stood before this
    // refresh. The minutes left are worked out again on each toggle, not on each frame.
    MapItem::StateChanged();
    if (iconPoint && iconPoint->questArea) BuildOffer(*iconPoint->questArea);
    else ShowProgress();
}

void MapItemContract::TakeJob() {
    if (const Ref<QuestArea> offer = iconPoint ? iconPoint->questArea : nullptr) {
        if (!offer->currentProject) return;
        CloseMapAndOpen(uiMap, subject_panels::kContracts, {{"icon", Ref<MapIconPoint>(iconPoint)}});
        // This only hides the button. The next OnEnable shows it again if MayTakeJob still holds.
        if (takeJobButton) takeJobButton->object().SetActive(false);
        return;
    }
    const Ref<SpecialBuilding> site = SiteOf(iconPoint);
    if (!site || !site->project) return;
    CloseMapAndOpen(uiMap, subject_panels::kContracts,
                    {{"project", Ref<BuildingProject>(site->project)}, {"icon", Ref<MapIconPoint>(iconPoint)}});
    if (takeJobButton) takeJobButton->object().SetActive(false);
}

void MapItemContract::MarkTask() {
    const Ref<SpecialBuilding> site = SiteOf(iconPoint);
    if (!site) return;
    MapIconPoint::ClearTaskMarkers();
    if (site->questTarget) {
        // A target below a special building, inactive parents included, is work on a site and
        // lights this row's icon; any other target may be a vehicle that the step needs.
        if (site->questTarget->object().GetInParents<SpecialBuilding>(Inactive::Include))
            iconPoint->LightTaskMarker(true);
        else MarkNeededVehicle(*site);
    }
    // Comes last so that, when `bsd` is null, it also puts out a marker lit just above.
    if (!site->bsd) iconPoint->LightTaskMarker(false);
}

} // namespace bw
