// The HUD's vehicle switcher: a toggle that opens a strip of the vehicles that may be driven now, and the button that
// drives the next one, which Tab and the right shoulder press.
#include "content/screens/hud/game_hud.h"

#include "content/screens/kit/controls.h"
#include "content/screens/kit/driving_controls.h"
#include "content/screens/map/map_screen.h"
#include "engine/scene/template.h"
#include "engine/widgets/graphics/image.h"
#include "game/hud/driving/hud_buttons.h"
#include "game/hud/ui_change_vehicle.h"

namespace bw::screens {

using namespace theme;

namespace {

constexpr float kStripHeight = 112;
constexpr float kVehicleIconSize = 48;
constexpr float kHintSide = 14;
/// Offsets from the canvas's top left corner: right of the pause button, and right of the corner map.
constexpr Vec2 kSwitcherAt{kM + kTouchSize + kS, -kS};
constexpr Vec2 kStripAt{kM + kSmallMapSide + kM, -kSmallMapTop};

/// One icon of the strip, exactly as wide as the switcher counts it.
Template VehicleIcon() {
    return Template("VehicleIcon", [](Object& root) {
        Slot slot(root);
        slot.rect().SetSize({UIChangeVehicle::kIconWidth, kStripHeight});
        auto& item = root.Add<UIChangeVehicleItem>();
        // The button only answers the finger with its look: the item switches on the finger's lifting, unless it
        // dragged the strip.
        BlankButton(slot, Look::Secondary);
        VerticalLayout& column = Column(slot, kXs, Insets::All(kS + kXs));
        column.alignment = anchor::kCenter;
        item.icon = Icon({column, "Icon"}, "truck", kVehicleIconSize, kInk);
        item.vehicleName = Value({column, "Name"}, Centered(OneLine(kCaption)));
        Image& arrow = Icon({root, "Arrow"}, "arrow-down-bold", kIconSize, kAccent);
        Floating(arrow.rect()).Pin(anchor::kTop, {0, kXs}, {kIconSize, kIconSize});
        item.arrow = arrow;
        arrow.object().SetActive(false);
    });
}

} // namespace

UIChangeVehicle& BuildVehicleSwitcher(Slot slot) {
    Floating(slot.rect()).Pin(anchor::kTopLeft, kSwitcherAt, {kTouchSize, kTouchSize});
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

    Slot nextSlot(slot.object(), "Next");
    Floating(nextSlot.rect()).Pin(anchor::kRight, {kTouchSize + kS, 0}, {kTouchSize, kTouchSize});
    UIButton& next = RoundButton(nextSlot, "next-vehicle", kTouchSize);
    next.onClick.authored.Add(&next.object().Add<ChangeTruck>(), &ChangeTruck::Change);
    Shortcut(next, "NextVehicle", anchor::kBottomRight);

    Slot strip(slot.object(), "Vehicles");
    // Beside the corner map and below the top bar, so that it covers neither.
    Floating(strip.rect()).Pin(anchor::kTopLeft, kStripAt - kSwitcherAt, {0, kStripHeight});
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
