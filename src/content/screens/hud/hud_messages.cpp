// The HUD's messages and its ways out of trouble: the notification button, the new-message rows, reset and skip.
#include "content/screens/hud/game_hud.h"

#include "content/screens/kit/controls.h"
#include "content/screens/kit/frames.h"
#include "content/screens/kit/theme.h"
#include "content/screens/map/map_screen.h"
#include "content/screens/menus/dialog.h"
#include "engine/audio/audio_source.h"
#include "engine/widgets/graphics/image.h"
#include "game/hud/notifications/ui_notification_counter.h"
#include "game/hud/notifications/ui_notification_row.h"
#include "game/hud/notifications/ui_notification_views.h"
#include "game/hud/reset_vehicle.h"
#include "game/hud/skipp_task.h"
#include "game/ui/widgets/ui_button.h"

namespace bw::screens {

using namespace theme;

namespace {

// The popup, the column of new messages and the rows themselves share this width, so a row fits
// into both.
constexpr float kRowWidth = 420;
constexpr float kBadgeSide = 22;
/// A new message stays this long, unless it is tapped away.
constexpr float kMessageSeconds = 4;
/// The ways out of trouble sit below the corner map.
constexpr float kTroubleTop = kSmallMapTop + kSmallMapSide + kM;

/// Every instance carries this name, by which the list counts the rows that show.
Template MessageRow(bool timed) {
    // `timed` is captured by value, because the builder may run after MessageRow has returned.
    return Template("NotificationList(Clone)", [timed](Object& root) {
        Slot slot(root);
        slot.rect().SetSize({kRowWidth, 0});
        Panel(slot, kCard);
        auto& row = root.Add<UINotificationRow>();
        root.Add<UINotificationDeleteWhenNonActiv>();
        // Rows in the list of new messages get the 4 second timer; rows in the popup do not.
        if (timed) root.Add<ShownForSeconds>().seconds = kMessageSeconds;
        VerticalLayout& column = Column(root, kXs, {kM, kM, kS, kS});
        row.text = &Value({column, "Text"}, kBody);
        HorizontalLayout& when = Row({column, "When"}, kS);
        row.date = &Value({when, "Date"}, OneLine(kCaption), kMutedInk);
        row.hour = &Value({when, "Hour"}, OneLine(kCaption), kMutedInk);
    });
}

} // namespace

UINotificationCounter& BuildNotifications(Slot button, Slot rows) {
    Floating(button.rect()).Pin(anchor::kTopRight, {-kM, -kM}, {kTouchSize, kTouchSize});
    UIButton& bell = IconButton(button, "bell");
    auto& counter = button.object().Add<UINotificationCounter>();
    counter.audio = &button.object().Add<AudioSource>();
    Slot badge(button.object(), "Badge");
    Floating(badge.rect()).Pin(anchor::kTopRight, {kXs, kXs}, {kBadgeSide, kBadgeSide});
    // A radius of half the side, 11 of 22, makes the badge a circle.
    Panel(badge, kAccent, kBadgeSide / 2);
    counter.counterGO = badge.object();
    counter.counterText = &Value({badge.object(), "Number"}, OneLine(kCaption), kWhite);
    // The first of two listeners on the bell. It is called on every tap, including the one that
    // closes the popup below.
    bell.onClick.authored.Add(&counter, &UINotificationCounter::OpenNotifications);

    Slot popup(button.object(), "Popup");
    // The popup's top right corner sits kS below the bell's bottom right corner. The bell is near
    // the right edge of the screen, so the much wider popup has to extend to the left.
    Floating(popup.rect()).Pin(anchor::kBottomRight, {0, -kS}, {kRowWidth, 0}).SetPivot(anchor::kTopRight);
    auto& shown = popup.object().Add<UINotificationPopup>();
    shown.notificationBox = MessageRow(false);
    shown.content = Column({popup.object(), "Rows"}, kS).object();
    // Turns the popup over: hidden at first, it shows on the first tap and hides on the second.
    // The listener keeps its own Ref, since the local slot is gone by the time of a tap.
    bell.onClick.authored.Add([popup = Ref<Object>(popup.object())] { popup->SetActive(!popup->activeSelf()); });
    popup.object().SetActive(false);

    // Made after the counter, so that it wakes after it.
    Floating(rows.rect()).Pin(anchor::kTopRight, {-kM, -(2 * kM + kTouchSize)}, {kRowWidth, 0});
    auto& list = rows.object().Add<UINotificationList2>();
    list.notificationBox = MessageRow(true);
    list.content = Column({rows.object(), "Rows"}, kS).object();
    return counter;
}

ResetVehicle& BuildResetButton(Slot slot) {
    // Room for three square buttons and the two gaps between them: reset, to the base and to the
    // site.
    Floating(slot.rect()).Pin(anchor::kTopLeft, {kM, -kTroubleTop}, {3 * kTouchSize + 2 * kM, kTouchSize});
    auto& reset = slot.object().Add<ResetVehicle>();
    // The trips to the base and the site hide with the reset button, so that they never move a rented or stationary
    // machine either.
    HorizontalLayout& buttons = Row({slot.object(), "Buttons"}, kM);
    Cover(buttons);
    reset.iconContainer = buttons.object();
    UIButton& press = IconButton({buttons, "Button"}, "navigation", Look::Glass);
    Shortcut(press, "Reset", anchor::kBottomRight);
    auto& ask = press.object().Add<ModalWindowUI>();
    ask.headerText = "RESET_VEHICLE_TITLE";
    ask.descriptionText = "RESET_VEHICLE_DESCRIPTION";
    ModalWindowUI::ButtonData toSite{
        .buttonID = "construction", .buttonPrefab = DialogYesButton(), .buttonLabel = "RESET_VEHICLE_TO_SITE"};
    toSite.buttonEvents.authored.Add(&reset, &ResetVehicle::ConstructionReset);
    ModalWindowUI::ButtonData toRoad{
        .buttonID = "road", .buttonPrefab = DialogYesButton(), .buttonLabel = "RESET_VEHICLE_TO_ROAD"};
    toRoad.buttonEvents.authored.Add(&reset, &ResetVehicle::RoadReset);
    // Has no listener of its own, so choosing it calls neither of the two resets.
    ModalWindowUI::ButtonData stay{.buttonID = "cancel", .buttonPrefab = DialogNoButton(), .buttonLabel = "CANCEL"};
    // This copies the three structs, so their listeners have to be added before it. One added to
    // `toSite` afterwards would not reach the dialog.
    ask.buttons = {toSite, toRoad, stay};

    // The two trips differ in name, icon, shortcut and `moveToBase`, which is true for the base
    // and false for the site. The lambda is called only within this function, so its reference to
    // the row stays valid.
    const auto trip = [&buttons](std::string name, std::string_view icon, std::string action, bool toBase) {
        UIButton& button = IconButton({buttons, std::move(name)}, icon, Look::Glass);
        Shortcut(button, std::move(action), anchor::kBottomRight);
        button.object().Add<MoveToDestination>().moveToBase = toBase;
    };
    trip("ToBase", "home", "ToBase", true);
    trip("ToSite", "map-marker", "ToSite", false);
    return reset;
}

SkippTask& BuildSkipButton(Slot slot, Object& canvas) {
    // In the same column as the reset row, which starts at kTroubleTop and is kTouchSize high; the
    // added kM is the gap between them.
    Floating(slot.rect()).Pin(anchor::kTopLeft, {kM, -(kTroubleTop + kTouchSize + kM)}, {kTouchSize, kTouchSize});
    auto& skip = slot.object().Add<SkippTask>();
    Slot button(slot.object(), "Button");
    Cover(button);
    UIButton& press = IconButton(button, "check-circle", Look::Glass);
    Shortcut(press, "Skip", anchor::kBottomRight);
    press.onClick.authored.Add(&skip, &SkippTask::OpenSkipTask);
    skip.endButton = button.object();

    // The panel hangs from the canvas and not from the slot, which is only one button wide.
    // SkippTask ties the two together: the button opens the panel through it, and both answers go
    // back to it.
    Dialog panel = DialogFrame({canvas, "SkipTaskPanel"});
    Label({panel.card, "Title"}, "SKIP_TASK_TITLE", kHeading);
    Label({panel.card, "Description"}, "SKIP_TASK_PAY", kBody);
    skip.profit = &CoinAmount({panel.card, "Pay"}, OneLine(kStrong), kAccent);
    HorizontalLayout& answers = Row({panel.card, "Answers"}, kM);
    UIButton& cancel = TextButton({answers, "Cancel"}, "CANCEL");
    cancel.onClick.authored.Add(&skip, &SkippTask::CloseSkipTask);
    // Back presses Cancel, so leaving the dialog that way calls CloseSkipTask and not EndTask.
    Shortcut(cancel, "Back", anchor::kBottomRight);
    TextButton({answers, "Confirm"}, "SKIP_TASK_CONFIRM", Look::Primary)
        .onClick.authored.Add(&skip, &SkippTask::EndTask);
    // The component gets the root and not the card, so that the whole frame shows and hides with
    // the panel.
    skip.skipTaskPanel = panel.root;
    panel.root.SetActive(false);
    return skip;
}

} // namespace bw::screens
