/*
 * Fills the panel of an owned lot and sells the lot back. Enabling the panel builds it if a plot
 * is set: the header first, then the project's parts, hidden when the lot has none. A sale goes
 * through SellPlotBack, which updates the lot and its record in the current profile together.
 */
#include "game/ui/projects/ui_lot_details.h"

#include "engine/widgets/controls/button.h"
#include "engine/widgets/graphics/text.h"
#include "game/construction/economy/ql_payment_system.h"
#include "game/construction/sites/plot.h"
#include "game/session/records/profile.h"
#include "game/ui/frame/screen_manager.h"
#include "game/ui/viewer/ui_model_viewer.h"

namespace bw {
namespace {

// The last match wins: with records for lots A, B, A, asking for A gives the third. The pointer
// leads into the profile's own list, so use it before that list changes; it is null without a
// profile or a match.
PlotData* LastRecordOf(const Plot& lot) {
    Profile* profile = Profile::Current();
    if (!profile) return nullptr;
    PlotData* found = nullptr;
    for (PlotData& record : profile->plots)
        if (record.plotObject == lot.plotObj) found = &record;
    return found;
}

} // namespace

bool RecordedAsOwned(const Plot& lot) {
    const PlotData* record = LastRecordOf(lot);
    return record && record->owned;
}

bool SellPlotBack(Plot& lot, bool isOwned) {
    // Read before the site is cleared, so that the price is that of the lot as it stood.
    const int price = lot.GetPrice(isOwned);
    // A refusal returns before any coins or ownership flags are touched.
    if (!lot.ClearPlotSite()) return false;
    if (Profile* profile = Profile::Current()) QLPaymentSystem::AddCoins(price, profile->profileData.coins, false);
    if (PlotData* record = LastRecordOf(lot)) record->owned = false;
    lot.owned = false;
    return true;
}

void UILotDetails::OnEnable() {
    ProjectPanel::OnEnable();
    if (sellButton) sellButton->object().SetActive(false);
    if (plot) BuildPanel();
}

void UILotDetails::BuildPanel() {
    ShowLotHeader();
    const Ref<BuildingProject> project = plot ? plot->project : nullptr;
    ShowProjectParts(project != nullptr);
    if (project) DisplayProjectData(project);
}

// Without a project there is nothing but the lot to show; the project's texts and rows would be another lot's.
void UILotDetails::ShowProjectParts(bool shown) {
    for (const Ref<Object> part : {stagesContainer, requiredTechnologiesContainer, requiredProductsContainer})
        if (part) part->SetActive(shown);
    for (const Ref<Text> text : {projectName, projectShortDescription, projectPredictedValueIcon})
        if (text) text->object().SetActive(shown);
    if (modelViewer) modelViewer->object().SetActive(shown);
}

void UILotDetails::DisplayProjectData(Ref<BuildingProject> project) {
    if (!project) return;
    ShowProject(project);
    ShowProducts(*project);
}

void UILotDetails::SellLot() {
    if (plot) SellPlotBack(*plot, RecordedAsOwned(*plot));
    if (const Ref<ScreenManager> screens = ScreenManager::GetInstance()) screens->Back();
}

} // namespace bw
