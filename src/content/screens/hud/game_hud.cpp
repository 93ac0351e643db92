/*
 * Assembles the driving HUD under one canvas, hidden while it is built and woken as a whole at the
 * end. The builders add components to named objects and hand them references to the texts, bars
 * and buttons that they drive, so the behaviour itself lives in those components. Build order
 * matters: a later child of the canvas lies over an earlier one, and BuildHudPanels looks up
 * finished parts by name. The top bar is passed on to the panels because the pause panel unfolds
 * its step list.
 */
#include "content/screens/hud/game_hud.h"

#include "content/screens/hud/hud_panels.h"
#include "content/screens/kit/controls.h"
#include "content/screens/kit/theme.h"
#include "content/screens/menus/dialog.h"
#include "content/screens/settings/settings_screens.h"
#include "content/screens/store/store_screens.h"
#include "engine/scene/scenes.h"
#include "engine/widgets/graphics/image.h"
#include "game/hud/fade_in_out.h"
#include "game/hud/notifications/ui_notification_row.h"
#include "game/hud/reset_vehicle.h"
#include "game/hud/skipp_task.h"
#include "game/hud/top_bar/ui_next_task.h"
#include "game/hud/top_bar/ui_top_bar.h"
#include "game/ui/widgets/ui_button.h"

namespace bw::screens {

using namespace theme;

namespace {

/// Wide enough for a coin balance of nine digits beside the level and cargo.
constexpr float kTopBarHeight = 64;
constexpr float kBannerWidth = 520;
constexpr float kRingDiameter = 48;
constexpr float kBannerSeconds = 4;

WidgetRect& Corner(Slot slot, Vec2 corner, Vec2 offset, Vec2 size) {
    return Floating(slot.rect()).Pin(corner, offset, size);
}

/// The black screen over teleports and step changes, with the next step's name on it.
void BuildFade(Object& canvas) {
    // The component sits on its own object and the black image on a sibling, so hiding the black
    // leaves FadeInOut active. The black covers the panels made before it, while the season
    // screens and the modal window, made after it, lie over it.
    Object& fader = canvas.Child("Fade");
    Cover(fader);
    auto& fade = fader.Add<FadeInOut>();
    Image& black = Backdrop({canvas, "Black"}, kBlack);
    fade.fadeScreen = black.object();
    fade.nextTaskText = &Value({black, "NextTask"}, kHeading, kWhite);
    Cover(*fade.nextTaskText);
    black.object().SetActive(false);
}

} // namespace

void BuildGameHud(Scene& /*scene*/) {
    // Wired while asleep, so that every component wakes with its parts in place.
    Object& root = Object::Create("Canvas").Hidden();
    AddCanvas(root);
    UITopBar& topBar = BuildTopBar({root, "TopBar"});
    BuildNextTaskBanner({root, "NextTask"});
    Slot button(root, "NotificationButton");
    Slot rows(root, "NewMessages");
    BuildNotifications(button, rows);
    // The driving controls, under the panels and dialogs. The surface that orbits the camera goes behind them all.
    OrbitSurface({root, "Orbit"});
    UISteerings& steerings = BuildSteerings({root, "Safearea"});
    BuildPickupControls(steerings);
    BuildBoxTruckControls(steerings);
    BuildFlatbedControls(steerings);
    BuildExcavatorControls(steerings);
    BuildCraneControls(steerings);
    BuildStaticCraneControls(steerings);
    BuildSemiTractorControls(steerings);
    BuildForkliftControls(steerings);
    BuildDumperControls(steerings);
    BuildMixerControls(steerings);
    BuildPumpControls(steerings);
    BuildLoaderControls(steerings);
    BuildGeneralButtons({root, "GeneralButtons"});
    BuildResetButton({root, "Reset"});
    BuildSkipButton({root, "Skip"}, root);
    BuildVehicleSwitcher({root, "VehicleSwitcher"});
    BuildHudMap(root);
    // Has to follow the parts that it hides: it finds the top bar, the reset button, the corner
    // map and others by the names given above, and silently passes over a name that it does not
    // find. A part renamed only here would stay visible under open panels.
    BuildHudPanels(root, topBar);
    BuildHudStore(root);
    BuildPurchaseConfirm(root);
    BuildCraneDeliveryButton({root, "CraneDelivery"}, BuildCraneDelivery(root));
    BuildFade(root);
    BuildSeasonScreens({root, "Season"});
    BuildModalWindow(root);
    root.SetActive(true);
}

UITopBar& BuildTopBar(Slot slot) {
    // The anchors stretch the bar from a quarter to three quarters of its parent's width, and the
    // width of 0 adds nothing: in a parent 1600 wide the bar takes 800.
    Corner(slot, anchor::kTop, {0, -kS}, {0, kTopBarHeight}).SetAnchors({0.25f, 1}, {0.75f, 1});
    Panel(slot, kPanel);
    HorizontalLayout& row = Row({slot.object(), "Row"}, kM, {kM, kM, kS, kS});
    Cover(row);
    auto& bar = slot.object().Add<UITopBar>();
    bar.coinsValue = &CoinAmount({row, "Coins"}, OneLine(kStrong), kAccent);
    bar.expText = &Value({row, "Level"}, OneLine(kStrong));
    bar.expFillSlider = &ProgressBar({row, "LevelFill"});
    bar.cargoText = &Value({row, "Cargo"}, OneLine(kStrong));
    bar.cargoFillSlider = &ProgressBar({row, "CargoFill"});

    HorizontalLayout& step = Row({row, "CurrentTask"}, kS);
    Grow(step);
    bar.currentTaskContainer = step.object();
    bar.circle = Box({step, "Circle"}).SetSize({kRingDiameter, kRingDiameter}).object();
    bar.mainProgressCircle = &ProgressRing({*bar.circle, "Ring"}, kRingDiameter);
    Value({*bar.circle, "Number"}, OneLine(kStrong));
    bar.taskName = &Grow(Value({step, "Name"}, OneLine(kBody)));
    bar.percentageText = &Value({step, "Percent"}, OneLine(kStrong));
    bar.taskPercentageFill = &ProgressBar({step, "Fill"});
    UIButton& open = IconButton({step, "OpenList"}, "chevron-down");
    open.onClick.authored.Add(&bar, &UITopBar::OpenCloseTasksList);

    Slot tasks(slot.object(), "Tasks");
    // Hangs the list from the bar, its top right corner kS below the bar's bottom right corner, so
    // that it extends to the left.
    Floating(tasks.rect()).Pin(anchor::kBottomRight, {0, -kS}, {kBannerWidth, 0}).SetPivot(anchor::kTopRight);
    Panel(tasks);
    bar.tasksContainer = tasks.object();
    bar.tasksList = Column({tasks.object(), "List"}, kS, {kM, kM, kM, kM}).object();
    bar.mainCircleNumber = &Value({tasks.object(), "CurrentNumber"}, OneLine(kStrong));
    // The builder captures nothing, so it can run after this function has returned. The `step`
    // inside is the row's component and hides the outer layout of that name.
    bar.taskPrefab = Template("Step", [](Object& root) {
        auto& step = root.Add<UITopBarTask>();
        HorizontalLayout& line = Row(root, kM);
        step.stageNumber = &Value({line, "Number"}, OneLine(kStrong));
        step.stageName = &Grow(Value({line, "Name"}, OneLine(kBody)));
        step.progressCircle = &ProgressRing({line, "Ring"}, kRingDiameter / 2);
    });
    return bar;
}

UINextTask& BuildNextTaskBanner(Slot slot) {
    auto& banner = slot.object().Add<UINextTask>();
    Slot content(slot.object(), "Banner");
    // The bar ends at kS + 64 and the banner starts at 64 + 2 * kM, which leaves 2 * kM - kS
    // between them. The width is fixed and the height follows the content.
    Corner(content, anchor::kTop, {0, -(kTopBarHeight + 2 * kM)}, {kBannerWidth, 0}).FitContent(false, true);
    Panel(content);
    VerticalLayout& column = Column({content.object(), "Column"}, kS, {kM, kM, kM, kM});
    Cover(column);
    banner.content = content.object();
    banner.taskText = &Value({column, "Text"}, kBody);
    banner.profit = &CoinAmount({column, "Pay"}, OneLine(kStrong), kAccent);
    // The timer goes on the content, which is switched on and off, and not on the slot, whose
    // UINextTask stays active while the banner is hidden.
    banner.content->Add<ShownForSeconds>().seconds = kBannerSeconds;
    banner.content->SetActive(false);
    return banner;
}

} // namespace bw::screens
