// The HUD's vehicle switcher: a toggle that opens a strip of the vehicles that may be driven now, and the button that
// drives the next one.
#include "content/screens/hud/game_hud.h"

#include "content/screens/kit/controls.h"
#include "engine/scene/template.h"
#include "engine/widgets/graphics/image.h"
#include "game/hud/ui_change_vehicle.h"
#include "game/session/game_controller.h"

namespace bw::screens {

using namespace theme;

namespace {

constexpr float kStripHeight = 112;
constexpr float kVehicleIconSize = 48;
constexpr float kHintSide = 14;

/// One icon of the strip, exactly as wide as the switcher counts it.
Template VehicleIcon() {
    return Template("VehicleIcon", [](Object& root) {
        Slot slot(root);
        slot.rect().SetSize({UIChangeVehicle::kIconWidth, kStripHeight});
        auto& item = root.Add<UIChangeVehicleItem>();
        Image& card = Panel(Cover({root, "Card"}, Insets::All(kXs)), kCard, kControlRadius);
        VerticalLayout& column = Column(card, kXs, Insets::All(kS));
        column.alignment = anchor::kCenter;
        item.icon = Icon({column, "Icon"}, "truck", kVehicleIconSize, kInk);
        item.vehicleName = Value({column, "Name"}, OneLine(kCaption));
        Image& arrow = Icon({root, "Arrow"}, "arrow-down-bold", kIconSize, kAccent);
        Floating(arrow.rect()).Pin(anchor::kTop, {0, kXs}, {kIconSize, kIconSize});
        item.arrow = arrow;
        arrow.object().SetActive(false);
    });
}

} // namespace

UIChangeVehicle& BuildVehicleSwitcher(Slot slot) {
    Floating(slot.rect()).Pin(anchor::kTopLeft, {kM + kTouchSize + kS, -kS}, {kTouchSize, kTouchSize});
    auto& switcher = slot.object().Add<UIChangeVehicle>();
    UIToggle& toggle = ToggleCard({slot.object(), "Toggle"}, {}, kGlass);
    Cover(toggle);
    Icon({toggle, "Icon"}, "car", kIconSize, kInk);
    switcher.toggle = toggle;
    switcher.backgroundImage = Icon({toggle, "Closed"}, "menu-down", kIconSize / 2, kMutedInk);
    Floating(switcher.backgroundImage->rect()).Pin(anchor::kBottom, {0, 0}, {kIconSize / 2, kIconSize / 2});
    // Lit while the tracked step asks for a vehicle.
    Image& hint = Panel({toggle, "Needed"}, kAccent, kHintSide / 2);
    Floating(hint.rect()).Pin(anchor::kTopRight, {kXs, kXs}, {kHintSide, kHintSide});
    hint.SetEnabled(false);
    switcher.changeRequiredByQuest = hint;

    // Tab and the right shoulder drive the next vehicle at once.
    Slot nextSlot(slot.object(), "Next");
    Floating(nextSlot.rect()).Pin(anchor::kRight, {kTouchSize + kS, 0}, {kTouchSize, kTouchSize});
    UIButton& next = IconButton(nextSlot, "skip-next", Look::Glass);
    Shortcut(next, "NextVehicle", anchor::kBottomRight);
    next.onClick.authored.Add([] {
        if (const Ref<GameController> session = GameController::Instance()) session->ChangeVehicle();
    });

    Slot strip(slot.object(), "Vehicles");
    Floating(strip.rect()).Pin(anchor::kBottomLeft, {0, -kS}, {0, kStripHeight}).SetPivot(anchor::kTopLeft);
    Panel(strip, kGlass);
    ScrollView& scroll = ScrollStrip(Cover({strip.object(), "Scroll"}), 0);
    switcher.vehiclesList = strip.rect();
    switcher.vehiclesContainer = scroll.content->object();
    switcher.scrollRect = scroll;
    switcher.vehicleItemPrefab = VehicleIcon();
    strip.object().SetActive(false);
    return switcher;
}

} // namespace bw::screens
