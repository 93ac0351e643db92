/*
 * Runs one site's marker on the older map: its name, colour, tooltip and buttons, and the buying,
 * selling and claiming behind them. Build is the centre of it: it checks the site, shows the owned
 * or the for-sale face and then wires the buttons, and it runs again after each change of
 * ownership. The face is chosen from the profile's record, while area->owned is a second flag that
 * purchases and sales here keep in step with it. Selection passes through the marker, its
 * side-list row and the map.
 */
#include "game/hud/map/legacy/ui_map_plot.h"
#include "game/construction/building/building.h"
#include "game/session/records/plot_data.h" // before the building, which holds records

#include "engine/animation/animator.h"
#include "engine/scene/resources.h"
#include "game/construction/catalogue/building_project.h"
#include "engine/widgets/controls/button.h"
#include "engine/widgets/graphics/image.h"
#include "engine/widgets/graphics/text.h"
#include "engine/widgets/widget_rect.h"
#include "game/construction/economy/ql_payment_system.h"
#include "game/construction/sites/plot.h"
#include "game/construction/sites/quest_area.h"
#include "game/construction/sites/special_building.h"
#include "game/hud/map/legacy/ui_map_item.h"
#include "game/hud/map/legacy/ui_map_old.h"
#include "game/session/events/named_events.h"
#include "game/session/game_controller.h"
#include "game/session/records/profile.h"
#include "game/ui/frame/screen_manager.h"
#include "game/ui/projects/ui_available_projects.h"
#include "game/ui/projects/ui_lot_details.h"
#include "game/ui/widgets/row_parts.h"

namespace bw {
namespace {

constexpr std::string_view kLotIconFolder = "LotTypeIcons/";
constexpr std::string_view kProjectIconFolder = "BuildingProjectIcons/";
constexpr std::string_view kContractIconFolder = "AdditionalQuests/";
constexpr Color kContractOwned{0, 0, 1, 1}, kLandmarkOwned{0, 1, 1, 1};
constexpr Color kLandmarkForSale{1, 0, 1, 1}, kContractOpen{0, 1, 0, 1}, kContractShut{1, 0, 0, 1};

template <class Part>
void Show(const Ref<Part>& shown, bool visible) {
    if (!shown) return;
    if constexpr (std::is_same_v<Part, Object>) shown->SetActive(visible);
    else shown->object().SetActive(visible);
}

/// Makes `action` the button's only run-time listener.
void Bind(const Ref<Button>& button, UIMapPlot& marker, void (UIMapPlot::*action)()) {
    if (!button) return;
    // Build runs many times on the same marker. Without the clearing, each run would add one more
    // listener and a single tap would act several times.
    button->onClick.Clear();
    button->onClick.Add(&marker, [&marker, action] { (marker.*action)(); });
}

// The result points into the profile's own list, so writing through it changes the profile. Null
// means no site or no record, and among duplicates the last one is returned.
PlotData* RecordOf(Profile& profile, const Ref<PlotObject>& site) {
    PlotData* found = nullptr;
    for (PlotData& record : profile.plots)
        if (site && record.plotObject == site) found = &record;
    return found;
}

} // namespace

Ref<Plot> UIMapPlot::Lot() const { return area ? Ref<Plot>(area->object().Get<Plot>()) : nullptr; }

bool UIMapPlot::OwnedInProfile() const {
    Profile* profile = Profile::Current();
    const PlotData* record = profile && area ? RecordOf(*profile, area->plotObj) : nullptr;
    return record && record->owned;
}

// Only selecting reaches the controller. Unselecting changes the icons and the flag, and leaves
// the controller's current construction as it is.
void UIMapPlot::SetSelected(bool selected) {
    if (selected)
        if (const Ref<GameController> controller = GameController::Instance()) controller->SelectConstruction(area);
    Show(trackingIconOn, selected);
    Show(trackingIconOff, !selected);
    _isSelected = selected;
}

void UIMapPlot::OnEnable() {
    Show(tooltip, false);
    if (Named::ProjectInitialized.Find())
        ListenWhileEnabled(Named::ProjectInitialized(), this, &UIMapPlot::ProjectInitialized);
}

void UIMapPlot::ProjectInitialized(Ref<Plot> lot) {
    if (lot && area == Ref<OnMapArea>(lot)) Build();
}

// A tap on an open tooltip only closes it. Otherwise the marker shows as selected just when its
// site is owned and is already the controller's current construction, so a tap does not select a
// new site.
void UIMapPlot::OnPointerClick(const PointerEvent& /*event*/) {
    if (tooltip && tooltip->activeSelf()) {
        tooltip->SetActive(false);
        return;
    }
    const Ref<GameController> controller = GameController::Instance();
    SetSelected(area && area->owned && controller && controller->currentSelectedConsruction == area);
    Show(tooltip, true);
    if (const Ref<Animator> animator = Get<Animator>()) {
        // Near the top of the picture the tooltip opens downwards.
        Ref<Object> third = object().parent();
        // Starts at the parent and climbs twice more, to the third ancestor. A shorter chain ends
        // in null, and the height compared below is then 0.
        for (int up = 1; third && up < 3; ++up) third = third->parent();
        const float top = third ? third->transform().position().y : 0;
        animator->SetBool("IsTop", transform().position().y - top < 0);
    }
    object().SetSiblingIndex(object().parent() ? object().parent()->childCount() - 1 : 0);
}

// Needs area to be set, which Build checks first. A contract without a current project hides the
// whole marker and returns false, so Build stops before it makes a row or wires a button.
// Otherwise a contract's project name goes before the parcel's name.
bool UIMapPlot::ShowName() {
    const Ref<QuestArea> contract = area->object().Get<QuestArea>();
    if (contract && !contract->currentProject) {
        object().SetActive(false);
        return false;
    }
    if (plotName) plotName->SetText(contract ? contract->currentProject->name : area->plotObj ? area->plotObj->parcelName : "");
    if (area->plotObj) {
        if (plotShortDescription) plotShortDescription->SetText(area->plotObj->parcelSize + " sq m");
        if (plotIcon) plotIcon->sprite = Resources::Load<Sprite>(std::string(kLotIconFolder) + area->plotObj->plotIcon);
    }
    return true;
}

void UIMapPlot::Build() {
    if (!area || !ShowName()) return;
    // The flag lets only the first successful build come through here, so rebuilding after a
    // purchase or sale does not add another row at this point.
    if (!isInitialized && map) tp = map->CreateProject(*this);
    isInitialized = true;
    if (OwnedInProfile()) ShowOwned();
    else ShowForSale();
    // Comes last because it has the final say on visibility: for a site that is not a lot it hides
    // the info and project buttons, whatever was shown before.
    WireButtons();
}

void UIMapPlot::ShowOwned() {
    const Ref<Plot> lot = Lot();
    const Ref<QuestArea> contract = area->object().Get<QuestArea>();
    const Ref<Image> picture = Get<Image>();
    Show(buyButton, false);
    // A contract's colour goes before a lot's and a lot's before a landmark's; a site that is none
    // of these keeps the colour it had.
    if (picture) picture->color = contract ? kContractOwned : lot ? ownedColor : area->object().Get<SpecialBuilding>() ? kLandmarkOwned : picture->color;
    const auto showInfo = [this](std::string_view folder, const std::string& icon) {
        Show(infoButton, true);
        if (infoButtonIcon) infoButtonIcon->sprite = Resources::Load<Sprite>(std::string(folder) + icon);
        Show(projectButton, false);
    };
    if (lot) {
        if (lot->project) showInfo(kProjectIconFolder, lot->project->smallIcon);
        else Show(projectButton, true);
    } else if (contract && contract->currentProject) {
        showInfo(kContractIconFolder, contract->currentProject->smallIcon);
    }
    if ((lot || (contract && contract->currentProject)) && map) {
        tp = map->CreateProject(*this);
        Show(trackingButton, true);
    }
    if (!lot) {
        Show(infoButton, false);
        Show(projectButton, true);
    }
}

void UIMapPlot::ShowForSale() {
    const Ref<Plot> lot = Lot();
    const bool contract = bool(area->object().Get<QuestArea>());
    // Read before SetInteractable changes it further down, so a contract's colour follows the
    // state the button had on entry.
    const bool wasOpen = buyButton && buyButton->interactable();
    Show(buyButton, true);
    if (const Ref<Image> picture = Get<Image>())
        picture->color = area->object().Get<SpecialBuilding>() ? kLandmarkForSale
                         : contract                            ? (wasOpen ? kContractOpen : kContractShut)
                                                               : kWhite;
    const int price = lot ? lot->GetPrice(false) : 0;
    const Ref<UIBuyButton> buy = buyButton ? buyButton->Get<UIBuyButton>() : nullptr;
    if (buy && buy->price) buy->price->SetText(std::to_string(price));
    Show(sellButton, false);
    Show(infoButton, false);
    Show(projectButton, false);
    if (buyButton) {
        const Profile* profile = Profile::Current();
        // Only lots are checked for coins: at a price of 500, exactly 500 coins are enough, and
        // without a profile the lot cannot be bought. Other sites depend on IsUnlocked alone.
        const bool affordable = !lot || (profile && profile->profileData.coins >= price);
        buyButton->SetInteractable(affordable && area->IsUnlocked());
    }
    if (buy) buy->Build();
}

void UIMapPlot::WireButtons() {
    if (Lot()) {
        Bind(buyButton, *this, &UIMapPlot::BuyPlot);
        Bind(infoButton, *this, &UIMapPlot::ShowPlotInfo);
        Bind(projectButton, *this, &UIMapPlot::ShowBuildingProjects);
        Show(sellButton, false);
        return;
    }
    Show(sellButton, false);
    Show(infoButton, false);
    Show(projectButton, false);
    if (area->object().Get<QuestArea>() || area->object().Get<SpecialBuilding>()) Bind(buyButton, *this, &UIMapPlot::Claim);
}

// Nothing is marked as owned here. The outcome comes back to this object as a message, and
// OnMessage passes it on.
void UIMapPlot::BuyPlot() {
    const Ref<Plot> lot = Lot();
    Profile* profile = Profile::Current();
    if (!lot || !lot->plotObj || !profile) return;
    QLPaymentSystem::Instance().BuyItem(lot->CoinPurchase(), 1, object(), profile->profileData.coins);
}

void UIMapPlot::OnMessage(const Message& message) {
    if (message.name == QLPaymentSystem::kPurchaseSuccessful) PurchaseSuccessful();
    else if (message.name == QLPaymentSystem::kPurchaseFailed) PurchaseFailed();
}

void UIMapPlot::PurchaseSuccessful() {
    Profile* profile = Profile::Current();
    if (!area || !profile) return;
    PlotData* record = RecordOf(*profile, area->plotObj);
    // A site with no record yet gets one now, so that the ownership set below has a place in the
    // profile.
    if (!record) record = &profile->plots.emplace_back(area->plotObj);
    record->owned = true;
    area->owned = true;
    OpenPanel("Projects");
    // Has to follow the change to the record, since Build reads it to choose the owned face.
    Build();
}

void UIMapPlot::SellPlot() {
    const Ref<Plot> lot = Lot();
    Profile* profile = Profile::Current();
    if (!lot || !profile) return;
    PlotData* record = RecordOf(*profile, lot->plotObj);
    // The price depends on ownership, so it is taken before the sale clears that. When
    // ClearPlotSite refuses, no coins are paid and the lot stays owned.
    const int price = lot->GetPrice(record && record->owned);
    if (lot->ClearPlotSite()) {
        QLPaymentSystem::AddCoins(price, profile->profileData.coins, false);
        if (record) record->owned = false;
        lot->owned = false;
    }
    Build();
}

void UIMapPlot::Claim() {
    if (!area) return;
    area->owned = true;
    area->Claim();
    // Runs after the site's own Claim, because Build takes ownership from the profile's record and
    // not from the flag set above.
    Build();
    if (const Ref<ScreenManager> screens = ScreenManager::GetInstance()) screens->ClosePanel();
}

void UIMapPlot::OpenPanel(std::string_view id) {
    const Ref<ScreenManager> screens = ScreenManager::GetInstance();
    if (!screens) return;
    screens->CloseAndOpenPanelWithId(id);
    const Ref<UIPanel> panel = screens->GetPanelById(id);
    const Ref<ProjectPanel> projects = panel ? panel->object().Get<ProjectPanel>() : nullptr;
    if (!projects) return;
    // The panel is opened first and then given its lot, so it needs this Build to show it. A site
    // that is not a lot hands over null.
    projects->plot = Lot();
    projects->Build();
}

void UIMapPlot::ShowPlotInfo() { OpenPanel("LotDetails"); }
void UIMapPlot::ShowBuildingProjects() { OpenPanel("Projects"); }

// The marker and its row are marked first; the map then unmarks the lot tracked before. If this
// lot is already tracked, the map returns early and the marks stay.
void UIMapPlot::SelectProject() {
    SetSelected(true);
    if (tp) tp->SetSelected(true);
    if (map) map->SelectProject(Lot(), true);
}

} // namespace bw
