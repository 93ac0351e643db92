#include "content/screens/hud/hud_panels.h"

#include "content/screens/contracts/contract_details.h"
#include "content/screens/kit/frames.h"
#include "content/screens/menus/pause.h"
#include "content/screens/shop/shop_screens.h"
#include "engine/scene/resources.h"
#include "game/construction/catalogue/building_project.h"
#include "game/construction/catalogue/vehicle_object.h"
#include "game/construction/economy/coin_display.h"
#include "game/hud/top_bar/ui_top_bar.h"
#include "game/hud/tracked_site.h"
#include "game/ui/contracts/ui_contract_details.h"
#include "game/ui/dealer/ui_dealer.h"
#include "game/ui/frame/hidden_under_panels.h"
#include "game/ui/frame/modal_window.h"
#include "game/ui/frame/screen_manager.h"
#include "game/ui/frame/windows_manager.h"
#include "game/ui/profiles/ui_profile_panel.h"
#include "game/ui/projects/ui_available_projects.h"
#include "game/ui/projects/ui_lot_details.h"
#include "game/ui/startup/ui_pause.h"

namespace bw::screens {

using namespace theme;

namespace {

constexpr float kCoinsDialogWidth = 520;

/// The corner button that pauses the game; Escape and the controller's Start press it too.
void BuildPauseButton(Slot slot, ScreenManager& screens) {
    Floating(slot.rect()).Pin(anchor::kTopLeft, {kM, -kS}, {kTouchSize, kTouchSize});
    UIButton& button = IconButton(slot, "pause", Look::Glass);
    Shortcut(button, "Pause", anchor::kBottomRight);
    button.onClick.authored.Add(&screens, [&screens] { screens.OpenPanelWithId("Pause"); });
}

/// What the coin account shows when a price is refused.
void BuildCoinPopup(Object& canvas) {
    Object& holder = Cover({canvas, "NotEnoughCoins"}).object();
    auto& popup = holder.Add<CoinPopup>();
    const Dialog frame = DialogFrame({holder, "Window"}, kCoinsDialogWidth);
    Label({frame.card, "Header"}, "NOT_ENOUGH_COINS", kTitle);
    Label({frame.card, "Description"}, "NOT_ENOUGH_COINS_DESCRIPTION", kBody, kMutedInk);
    UIButton& ok = TextButton({frame.card, "OK"}, "OK", Look::Primary);
    ok.onClick.authored.Add(&popup, &CoinPopup::Close);
    Shortcut(ok, "Back", anchor::kBottomRight);
    popup.popup = frame.root;
    frame.root.SetActive(false);
}

/// The pause panel's ways on, each of which leaves the pause panel in the history for the back button.
void BuildPauseLinks(HorizontalLayout& links, ScreenManager& screens, UITopBar& steps) {
    const auto link = [&](std::string name, std::string term, std::string_view icon) -> UIButton& {
        return Grow(TextButton({links, std::move(name)}, std::move(term), Look::Secondary, icon));
    };
    link("Dealer", "GO_DEALER", "truck").onClick.authored.Add(&screens, [&screens] {
        screens.CloseAndOpenPanelWithId("Dealer");
    });
    link("Company", "GO_COMPANY", "domain").onClick.authored.Add(&screens, [&screens] {
        screens.CloseAndOpenPanelWithId("Company");
    });
    link("Steps", "GO_STEPS", "format-list-numbers").onClick.authored.Add(&steps, [&steps] {
        // With no site there are no steps: the player is told so, over the pause panel.
        if (!TrackedBuilding()) {
            if (const Ref<ModalWindow> window = ModalWindow::Instance())
                window->ShowNotice("NO_STEPS", "NO_TRACKED_SITE");
            return;
        }
        UIPause::Resume();
        steps.OpenCloseTasksList();
    });
}

/// The HUD's controls would show through the see-through panels, and beside the panels' own back buttons.
void HideUnderPanels(const Object& canvas, Object& managers) {
    auto& hiding = managers.Add<HiddenUnderPanels>();
    for (const std::string_view name :
         {"TopBar", "NextTask", "NotificationButton", "NewMessages", "Safearea", "GeneralButtons", "PauseButton",
          "Reset", "Skip", "VehicleSwitcher", "SmallMap", "SeekingRoute"})
        if (const Ref<Object> part = canvas.Find(name)) hiding.parts.push_back(part);
}

} // namespace

ScreenManager& BuildHudPanels(Object& canvas, UITopBar& steps) {
    // The HUD has one panel manager, which other panels of the HUD may have made already.
    const Ref<Object> found = canvas.Find("Managers");
    Object& managers = found ? *found : canvas.Child("Managers");
    auto& screens = managers.GetOrAdd<ScreenManager>();
    managers.GetOrAdd<WindowsManager>();
    BuildPauseButton({canvas, "PauseButton"}, screens);

    const PausePanel pause = BuildPausePanel(canvas);
    BuildPauseLinks(pause.links, screens, steps);
    UIDealer& dealer = BuildDealer(canvas, Resources::Load<VehiclesList>(VehiclesList::kPath));
    UIProfilePanel& company = BuildCompanyPanel(canvas);
    UIAvailableProjects& projects =
        BuildProjects(canvas, Resources::Load<BuildingProjectsList>(BuildingProjectsList::kPath));
    UILotDetails& lot = BuildLotDetails(canvas);
    UIContractDetails& contracts = BuildContractsPanel(canvas);
    screens.panels.insert(screens.panels.end(), {{"Pause", pause.panel},
                                                 {"Dealer", dealer},
                                                 {"Company", company},
                                                 {"Projects", projects},
                                                 {"LotDetails", lot},
                                                 {"Contracts", contracts}});
    BuildCoinPopup(canvas);
    HideUnderPanels(canvas, managers);

    // The summary makes room for the building on show by hiding the HUD's controls, and shows them again after.
    // Only those that are always shown: a part that hides itself at times must not be woken by the summary.
    RefList<Object> hidden;
    for (const std::string_view name : {"TopBar", "NotificationButton", "GeneralButtons", "PauseButton"})
        if (const Ref<Object> part = canvas.Find(name)) hidden.push_back(part);
    BuildSummary(canvas, std::move(hidden));
    return screens;
}

} // namespace bw::screens
