/*
 * Lets the player choose where the tower crane goes, and carries the choice out. A
 * SpawnStaticVehicle button hands itself to the panel, has it built and opens it. The rows report
 * their toggles to the panel, which keeps the chosen one in currentActive and shows its cost. On
 * confirmation the panel passes that row's plot back to the button, and an empty plot stands for
 * the base.
 */
#include "game/ui/store/ui_delivery_crane.h"

#include "engine/platform/localization.h"
#include "engine/widgets/controls/button.h"
#include "engine/widgets/controls/scroll_view.h"
#include "engine/widgets/controls/toggle.h"
#include "engine/widgets/graphics/image.h"
#include "engine/widgets/graphics/text.h"
#include "game/construction/building/building.h"
#include "game/construction/catalogue/building_project.h"
#include "game/construction/catalogue/vehicle_object.h"
#include "game/construction/economy/ql_payment_system.h"
#include "game/construction/sites/on_map_area.h"
#include "game/machines/crane/static_crane.h"
#include "game/session/game_controller.h"
#include "game/ui/frame/rows.h"
#include "game/ui/frame/sprites_atlas.h"
#include "game/ui/widgets/row_parts.h"

namespace bw {

void UIDeliveryCrane::OnEnable() {
    if (!confirmButton) return;
    // Emptied first, because this runs again whenever the panel is enabled: a second copy of the
    // handler would confirm twice on one click.
    confirmButton->onClick.Clear();
    confirmButton->onClick.Add(this, &UIDeliveryCrane::ConfirmDelivery);
}

void UIDeliveryCrane::OnMessage(const Message& message) {
    if (message.name == QLPaymentSystem::kPurchaseSuccessful) PurchaseSuccessful();
    else if (message.name == QLPaymentSystem::kPurchaseFailed) PurchaseFailed();
}

void UIDeliveryCrane::Build() {
    if (scrollRect) scrollRect->SetNormalizedPosition({0, 1});
    // Forgotten before the old rows are cleared. If there is no list to fill, ChosenSite then
    // gives no site instead of one from the previous opening.
    currentActive = nullptr;
    const Ref<GameController> session = GameController::Instance();
    plots = session ? session->onMapAreaList : RefList<OnMapArea>{};
    if (!deliveryPlacesList) return;
    ClearRows(*deliveryPlacesList);
    UIDeliveryCraneItem& base = AddRow<UIDeliveryCraneItem>(deliveryPlaceWarehouse, *deliveryPlacesList);
    base.uiDelCrane = *this;
    base.Build();
    uiDeliveryCraneBase = base;
    for (const Ref<OnMapArea> site : plots) {
        // A site with no place for the crane, or with no building yet, gets no row and so cannot
        // be chosen.
        if (!site || !site->building || !site->staticVehiclePosition) continue;
        UIDeliveryCraneItem& row = AddRow<UIDeliveryCraneItem>(deliveryPlaceItem, *deliveryPlacesList);
        row.plot = site;
        // Set before Build, which uses it to join the row's toggle to the panel's group.
        row.uiDelCrane = *this;
        row.Build();
    }
    if (base.toggleButton) base.toggleButton->SetOnSilently(true);
    // The switch above was set silently, so the change is reported by hand. That makes the cost
    // appear at once rather than after the player's first choice.
    base.Toggle(true);
    currentActive = base;
    if (confirmButton)
        if (const Ref<UIBuyButton> buy = confirmButton->Get<UIBuyButton>()) buy->Build();
}

// Rows call this when they go off as well as when they go on. Without a toggleGroup, a row that
// goes off hands the choice straight to the base.
void UIDeliveryCrane::Toggled(UIDeliveryCraneItem& row) {
    if (row.toggleButton && row.toggleButton->isOn()) {
        currentActive = row;
    } else if (!toggleGroup || !toggleGroup->ActiveToggle()) {
        // Switching a row off as another goes on leaves that one chosen: only with none on does the base take over.
        if (uiDeliveryCraneBase) {
            if (uiDeliveryCraneBase->toggleButton) uiDeliveryCraneBase->toggleButton->SetOnSilently(true);
            currentActive = uiDeliveryCraneBase;
        }
    }
    ShowCost();
}

void UIDeliveryCrane::ShowCost() {
    if (deliveryCost) deliveryCost->SetText(std::to_string(currentActive ? currentActive->GetPrice() : 0));
}

Ref<OnMapArea> UIDeliveryCrane::ChosenSite() const { return currentActive ? currentActive->plot : nullptr; }

void UIDeliveryCrane::ConfirmDelivery() {
    if (spawnVehButton) spawnVehButton->SpawnVehicle(ChosenSite());
    object().SetActive(false);
}

void UIDeliveryCrane::PurchaseSuccessful() {
    if (spawnVehButton) spawnVehButton->SpawnVehicle(ChosenSite());
}

void UIDeliveryCraneItem::OnCreate() {
    if (toggleButton) toggleButton->onValueChanged.Add(this, &UIDeliveryCraneItem::Toggle);
}

void UIDeliveryCraneItem::Build() {
    if (plot) {
        // The site's own project comes first, and the one of its building fills in when the site
        // names none.
        const Ref<BuildingProject> project = plot->project ? plot->project : plot->building ? plot->building->project : nullptr;
        if (placeIcon) {
            placeIcon->sprite = project ? IconOf(*project) : nullptr;
            placeIcon->SetEnabled(placeIcon->sprite != nullptr);
        }
        if (project && placeName) placeName->SetText(project->ShownName());
        if (project && placeDescription) placeDescription->SetText(project->ShownDescription());
    }
    if (toggleButton && uiDelCrane) toggleButton->SetGroup(uiDelCrane->toggleGroup);
}

void UIDeliveryCraneItem::Toggle(bool /*on*/) {
    if (uiDelCrane) uiDelCrane->Toggled(*this);
}

int UIDeliveryCraneItem::GetPrice() const {
    // The base has no plot and costs nothing, and neither does a building that has already had its
    // crane delivered. For other sites the session's configuration sets the price, or the built-in
    // default when no session runs.
    if (!plot || !plot->building || plot->building->hasCraneBeenDelivered) return 0;
    const Ref<GameController> session = GameController::Instance();
    return session ? session->environmentConfiguration.craneDeliveryPrice : EnvironmentConfiguration{}.craneDeliveryPrice;
}

void SpawnStaticVehicle::OnCreate() {
    // Hidden buttons are searched too, since this button spends its time hidden whenever another
    // vehicle is driven. It starts hidden, until OnFrame sees the crane being driven.
    toggle = GetInChildren<Button>(Inactive::Include);
    if (!toggle) return;
    toggle->onClick.Clear();
    toggle->onClick.Add(this, &SpawnStaticVehicle::SpawnButtonAction);
    EnableButton(false);
}

void SpawnStaticVehicle::OnFrame() {
    // While no crane is found, the two indicators keep their last state.
    if (const Ref<StaticCrane> found = Crane()) SetActive(!found->isUnpacked);
    const Ref<GameController> session = GameController::Instance();
    const Ref<Vehicle> driven = session ? session->currentVehicle : nullptr;
    EnableButton(driven && vehObj && driven->vehicleObject == vehObj);
}

void SpawnStaticVehicle::SpawnButtonAction() {
    if (!delCrane) return;
    // The panel must know its button before it opens: ConfirmDelivery sends the chosen site back
    // through spawnVehButton, so the last button that opened the panel receives it.
    delCrane->spawnVehButton = *this;
    delCrane->vehicleObject = vehObj;
    delCrane->Build();
    delCrane->object().SetActive(true);
}

void SpawnStaticVehicle::SpawnVehicle(Ref<OnMapArea> site) {
    const Ref<GameController> session = GameController::Instance();
    if (site) {
        if (vehObj) site->SpawnStaticVehicle(*vehObj, true);
        if (session) session->SelectConstruction(site);
        return;
    }
    // No site means back to the base. The crane is removed through the area it stands on, so one
    // that stands on none is left as it is.
    const Ref<StaticCrane> found = Crane();
    if (found && found->currentArea) found->currentArea->DespawnStaticVehicle();
}

void SpawnStaticVehicle::EnableButton(bool show) {
    if (toggle) toggle->object().SetActive(show);
}

void SpawnStaticVehicle::SetActive(bool packed) {
    if (isOn) isOn->SetActive(packed);
    if (isOff) isOff->SetActive(!packed);
}

Ref<StaticCrane> SpawnStaticVehicle::Crane() {
    // Looked up until found and then kept. OnFrame comes through here each frame, so a search that
    // failed is repeated on the next one.
    if (!crane) crane = GetVehicle();
    return crane;
}

namespace {

/// The crane of that asset. The tower crane is the one machine of the company that packs for travel, and the only
/// one whose asset a crane button names, so a vehicle of that asset which converts is the crane.
Ref<StaticCrane> AsTowerCrane(Ref<Vehicle> vehicle, Ref<VehicleObject> asset) {
    if (!vehicle || vehicle->vehicleObject != asset) return nullptr;
    auto* convertible = dynamic_cast<IConvertableVehicle*>(vehicle.get());
    // The dynamic_cast proves only that the vehicle converts. The step down to StaticCrane is
    // unchecked and rests on the rule above, so an asset named by a crane button must not be
    // shared with another converting class.
    return convertible ? Ref<StaticCrane>(static_cast<StaticCrane*>(convertible)) : nullptr;
}

} // namespace

Ref<StaticCrane> SpawnStaticVehicle::GetVehicle() const {
    if (crane) return crane;
    const Ref<GameController> session = GameController::Instance();
    if (!session || !vehObj) return nullptr;
    if (const Ref<StaticCrane> driven = AsTowerCrane(session->currentVehicle, vehObj)) return driven;
    // The driven crane was preferred above; the rest are searched from the end of the list. The
    // first vehicle of the asset settles the answer, even if it turns out not to convert and the
    // result is null.
    for (auto it = session->vehiclesList.rbegin(); it != session->vehiclesList.rend(); ++it)
        if (*it && (*it)->vehicleObject == vehObj) return AsTowerCrane(*it, vehObj);
    return nullptr;
}

} // namespace bw
