/*
 * Shows a lot either as an offer or as the player's own, depending on the profile's record of it.
 * Build copies the record's ownership into the row and lets ShowOwned or ShowForSale switch the
 * buttons. A purchase goes through the payment system, whose answer comes back as a message and
 * rebuilds the row. Ownership lives in the record, the lot and the row, so code that changes it
 * must write the first two and then call Build. The project and details buttons close the map and
 * open a panel with the lot as its subject.
 */
#include "game/hud/map/rows/map_item_lot.h"
#include "game/construction/building/building.h"
#include "game/session/records/plot_data.h" // before the building, which holds records

#include "engine/scene/resources.h"
#include "engine/widgets/controls/button.h"
#include "engine/widgets/graphics/image.h"
#include "engine/widgets/graphics/sprite.h"
#include "engine/widgets/graphics/text.h"
#include "game/construction/economy/ql_payment_system.h"
#include "game/construction/sites/plot.h"
#include "game/hud/map/map_icon_point.h"
#include "game/hud/map/rows/subject_panels.h"
#include "game/hud/notifications/ql_notifications2.h"
#include "game/session/records/profile.h"
#include "game/ui/projects/project_panel.h"
#include "game/ui/tutorial/tutorial_manager.h"
#include "game/ui/widgets/row_parts.h"

namespace bw {
namespace {

constexpr std::string_view kLotIconFolder = "LotTypeIcons/";
constexpr int kTutorialProjectsOpened = 26;

// These overloads accept null, so a row template may lack some of the parts.
void Show(Ref<Object> shown, bool visible) {
    if (shown) shown->SetActive(visible);
}
void Show(Ref<UIButtonData> shown, bool visible) {
    if (shown) shown->object().SetActive(visible);
}
void Show(Ref<Button> shown, bool visible) {
    if (shown) shown->object().SetActive(visible);
}

/// The company's last record of the lot; null when there is none.
PlotData* RecordOf(Profile& profile, const Plot& lot) {
    // The search runs to the end, so a later record of the same lot wins over an earlier one. A
    // lot without a `plotObj` matches nothing. The result points into the profile's own list, so
    // writing through it changes the profile.
    PlotData* found = nullptr;
    for (PlotData& record : profile.plots)
        if (lot.plotObj && record.plotObject == lot.plotObj) found = &record;
    return found;
}

Ref<Plot> LotOf(Ref<MapIconPoint> icon) { return icon ? icon->plot : nullptr; }

} // namespace

void MapItemLot::OnCreate() {
    MapItem::OnCreate();
    if (buyLotButton) Bind(buyLotButton->button(), &MapItemLot::BuyPlot);
    Show(sellLotButton, false);
    if (detailsButton) Bind(detailsButton->button(), &MapItemLot::ShowPlotInfo);
    Bind(chooseProjectButton, &MapItemLot::ShowBuildingProjects);
    Show(sellLotAndBuildingButton, false);
    Bind(trackingButton, &MapItemLot::TrackProject);
}

void MapItemLot::OnEnable() {
    // An unbuilt row is left alone, since it has not found a lot to show yet.
    if (built) Build();
}

void MapItemLot::Build() {
    // Reset first, so that a row with no lot, profile or record counts as not owned.
    owned = false;
    const Ref<Plot> lot = LotOf(iconPoint);
    if (!lot) return;
    Profile* profile = Profile::Current();
    if (profile)
        if (const PlotData* record = RecordOf(*profile, *lot)) owned = record->owned;
    if (headerText && lot->plotObj) headerText->SetText(lot->plotObj->ShownName());
    if (descriptionText) descriptionText->object().SetActive(false);
    // A `plotIcon` of "house" loads "LotTypeIcons/house"; when nothing loads, ShowIcon leaves the
    // picture as it is.
    if (lot->plotObj) ShowIcon(Resources::Load<Sprite>(std::string(kLotIconFolder) + lot->plotObj->plotIcon));
    Show(sellLotAndBuildingButton, false);
    Show(alreadyBuildIcon, lot->finished);
    if (owned) ShowOwned(*lot);
    else ShowForSale(*lot);
    built = true;
}

void MapItemLot::ShowOwned(const Plot& lot) {
    Show(buyLotButton, false);
    // Running takes precedence over finished: a lot with both a project and a building offers its
    // details even if it is marked finished. Only a lot that is neither running nor finished
    // offers a choice of project.
    const bool running = lot.project && lot.building;
    if (!running && lot.finished) Show(finishedBuilding, true);
    Show(detailsButton, running);
    Show(chooseProjectButton, !running && !lot.finished);
    Show(trackingButton, true);
}

void MapItemLot::ShowForSale(Plot& lot) {
    // The argument tells whether the lot is owned: false gives the price to buy at, and SellPlot
    // passes the record's state to the same call.
    const int price = lot.GetPrice(false);
    const bool open = lot.IsUnlocked();
    Show(buyLotButton, true);
    if (buyLotButton) {
        if (buyLotButton->price) buyLotButton->price->SetText(std::to_string(price));
        // A locked lot still shows its price, but its button cannot be pressed.
        if (const Ref<Button> buy = buyLotButton->button()) buy->SetInteractable(open);
    }
    Show(sellLotButton, false);
    Show(detailsButton, false);
    Show(chooseProjectButton, false);
    Show(trackingButton, false);
    const Profile* profile = Profile::Current();
    // The lock also stands for too few coins: at a price of 500 it shows with 499 coins and goes
    // at 500 if the lot is unlocked. A shortage does not disable the button; the payment system
    // decides on the purchase.
    Show(lockedIcon, !profile || profile->profileData.coins < price || !open);
}

void MapItemLot::BuyPlot() {
    const Ref<Plot> lot = LotOf(iconPoint);
    Profile* profile = Profile::Current();
    if (!lot || !lot->plotObj || !profile) return;
    // Kept because the answer to BuyItem reaches OnMessage on this object, where
    // PurchaseSuccessful rebuilds the row and so changes `owned`. Comparing before and after tells
    // a new purchase from a refusal.
    const bool ownedBefore = owned;
    QLPaymentSystem::Instance().BuyItem(lot->CoinPurchase(), 1, object(), profile->profileData.coins);
    // The account has answered by now: a refusal leaves the row as it was.
    if (!ownedBefore && owned) QLNotifications2::Instance().SendNotification(NotificationTypes::LOT_WAS_BOUGHT);
}

void MapItemLot::OnMessage(const Message& message) {
    if (message.name == QLPaymentSystem::kPurchaseSuccessful) PurchaseSuccessful();
    else if (message.name == QLPaymentSystem::kPurchaseFailed) PurchaseFailed();
}

void MapItemLot::PurchaseSuccessful() {
    const Ref<Plot> lot = LotOf(iconPoint);
    Profile* profile = Profile::Current();
    if (!lot || !profile) return;
    PlotData* record = RecordOf(*profile, *lot);
    // A first purchase has no record yet, so one is added; without it Build would find nothing and
    // show the lot as still for sale.
    if (!record) record = &profile->plots.emplace_back(lot->plotObj);
    // Both flags have to be set before Build, which reads the record alone to decide what the row
    // shows.
    record->owned = true;
    lot->owned = true;
    Build();
    iconPoint->Refresh();
}

void MapItemLot::SellPlot() {
    const Ref<Plot> lot = LotOf(iconPoint);
    Profile* profile = Profile::Current();
    if (!lot || !profile) return;
    PlotData* record = RecordOf(*profile, *lot);
    // The price is taken before the site is cleared, while the lot still has its project and
    // building.
    const int price = lot->GetPrice(record && record->owned);
    // If the site cannot be cleared, no coins are paid and the record and lot stay as they were;
    // the row is only redrawn.
    if (lot->ClearPlotSite()) {
        QLPaymentSystem::AddCoins(price, profile->profileData.coins, false);
        if (record) record->owned = false;
        lot->owned = false;
        lot->buildingTemplate = {};
        lot->project = nullptr;
        lot->staticVehiclePosition = nullptr;
        lot->building = nullptr;
    }
    Build();
    iconPoint->Refresh();
}

void MapItemLot::ShowPlotInfo() {
    const Ref<Plot> lot = LotOf(iconPoint);
    if (!lot) return;
    // The lot travels under the name that ProjectPanel defines, which must be the one the opened
    // panel looks up.
    CloseMapAndOpen(uiMap, subject_panels::kLotDetails, {{std::string(ProjectPanel::kLotParam), Ref<Plot>(lot)}});
}

void MapItemLot::ShowBuildingProjects() {
    const Ref<Plot> lot = LotOf(iconPoint);
    if (!lot) return;
    CloseMapAndOpen(uiMap, subject_panels::kProjects, {{std::string(ProjectPanel::kLotParam), Ref<Plot>(lot)}});
    TutorialManager::TriggerTutorial(kTutorialProjectsOpened, false, false);
}

void MapItemLot::MarkTask() {
    const Ref<Plot> lot = LotOf(iconPoint);
    // Leaving here keeps the markers that are already lit, whereas the return after
    // ClearTaskMarkers leaves none.
    if (!lot || !lot->questTarget) return;
    MapIconPoint::ClearTaskMarkers();
    const Ref<Building> building = lot->building;
    if (!building || !building->questTarget) return;
    // A target below a plot lights this lot's icon; otherwise the step may need a vehicle, and
    // that vehicle is marked instead.
    if (building->questTarget->object().GetInParents<Plot>(Inactive::Include)) iconPoint->LightTaskMarker(true);
    else MarkNeededVehicle(*lot);
}

} // namespace bw
