/*
 * Fills and shows the strip of vehicles when the toggle goes on and hides it when it goes off.
 * Icons are made anew at each opening, so the strip shows what could be driven at that moment.
 * Picking an icon goes from the item to UIChangeVehicle::ChangeVehicle, which hands the vehicle to
 * the session and switches the toggle off. A press outside does the same to the toggle, so opening
 * and closing both run through ToggleChanged.
 */
#include "game/hud/ui_change_vehicle.h"

#include "engine/animation/animator.h"
#include "engine/input/input.h"
#include "engine/platform/localization.h"
#include "engine/widgets/controls/scroll_view.h"
#include "engine/widgets/controls/toggle.h"
#include "engine/widgets/graphics/image.h"
#include "engine/widgets/widgets.h"
#include "game/construction/catalogue/vehicle_object.h"
#include "game/construction/sites/on_map_area.h"
#include "game/hud/tracked_site.h"
#include "game/session/game_controller.h"
#include "game/ui/frame/sprites_atlas.h"
#include "game/ui/widgets/ui_text.h"
#include "game/vehicles/vehicle.h"

#include <algorithm>

namespace bw {
namespace {

/// The vehicle that the tracked site's step asks the player to bring, if any.
Ref<Vehicle> NeededVehicle() {
    const Ref<OnMapArea> site = TrackedSite();
    // The vehicle may sit anywhere below the quest's target, and is found even while it is
    // inactive.
    return site && site->questTarget ? site->questTarget->object().GetInChildren<Vehicle>(Inactive::Include) : nullptr;
}

bool PrimaryPressed() {
    return std::ranges::any_of(Input::PointerChanges(), [](const PointerChange& change) {
        // The mouse or the first finger; a second finger alone does not count.
        return change.kind == PointerChange::Kind::Down && (change.id == Input::kMouse || change.id == 0);
    });
}

} // namespace

void UIChangeVehicleItem::Build() {
    // Without a catalogue entry the item keeps the template's picture and text.
    if (!vehicle || !vehicle->vehicleObject) return;
    const VehicleObject& model = *vehicle->vehicleObject;
    // A template's own picture stands in for an icon that the catalogue names but no sheet holds.
    if (const Ref<Sprite> sprite = IconOf(model); icon && sprite) icon->sprite = sprite;
    if (vehicleName) vehicleName->SetText(Localization::TranslateName("VEHICLE_", model.vehicleName));
}

void UIChangeVehicleItem::ChangeVehicle() {
    if (vehiclesList && vehicle) vehiclesList->ChangeVehicle(*vehicle);
}

void UIChangeVehicleItem::OnPointerUp(const PointerEvent& /*event*/) {
    if (!isDrag) ChangeVehicle();
}

void UIChangeVehicle::OnCreate() {
    animator = Get<Animator>();
    if (toggle) toggle->onValueChanged.Add(this, [this](bool /*on*/) { ToggleChanged(); });
}

void UIChangeVehicle::ToggleChanged() {
    if (toggle && toggle->isOn()) Open();
    else Close();
}

void UIChangeVehicle::ChangeVehicle(Vehicle& vehicle) {
    if (const Ref<GameController> session = GameController::Instance()) session->ChangeVehicle(vehicle);
    if (toggle && toggle->isOn()) toggle->SetOn(false);
}

// Needs `vehiclesContainer`, which Open checks before it calls.
UIChangeVehicleItem& UIChangeVehicle::AddIcon(Vehicle& vehicle) {
    Object& made = vehicleItemPrefab.Instantiate(*vehiclesContainer);
    made.transform().SetLocalPosition({});
    made.transform().SetLocalScale(kOne);
    // A template without the item component gets one here, with its widget references empty; that
    // is why Build and Open check them.
    auto& item = made.GetOrAdd<UIChangeVehicleItem>();
    item.vehicle = vehicle;
    item.vehiclesList = this;
    return item;
}

void UIChangeVehicle::Open() {
    const Ref<GameController> session = GameController::Instance();
    if (!session || !vehiclesContainer) return;
    vehiclesContainer->DestroyChildren();
    const Ref<Vehicle> needed = NeededVehicle();
    int icons = 0, neededAt = -1;
    for (const Ref<Vehicle>& vehicle : session->ownedVehicles) {
        // An owned vehicle that is being transported cannot be picked.
        if (!vehicle || !vehicle->isAvailable || vehicle->isTransported) continue;
        UIChangeVehicleItem& item = AddIcon(*vehicle);
        const bool isNeeded = needed && vehicle == needed;
        // The place among the icons, not among the owned vehicles, because skipped vehicles make
        // no icon. The rented ones come after and do not shift it.
        if (isNeeded && neededAt < 0) neededAt = icons;
        if (item.arrow) item.arrow->object().SetActive(isNeeded);
        item.Build();
        ++icons;
    }
    // A rented vehicle may be driven even while it rides on a trailer.
    for (const Ref<Vehicle>& vehicle : session->rentalVehicles) {
        if (!vehicle || !vehicle->isAvailable) continue;
        AddIcon(*vehicle).Build();
        ++icons;
    }
    if (backgroundImage) backgroundImage->object().SetActive(false);
    if (!vehiclesList) return;
    vehiclesList->object().SetActive(true);
    // Two icons make a strip 270 wide; four or more make it 540.
    vehiclesList->SetWidth(float(std::min(icons, kShownIcons)) * kIconWidth);
    // With four icons or fewer everything is in view and there is nothing to scroll.
    if (icons > kShownIcons && neededAt >= 0 && scrollRect)
        scrollRect->SetNormalizedPosition({ScrollTowards(neededAt, icons), scrollRect->verticalPosition()});
}

float UIChangeVehicle::ScrollTowards(int needed, int icons) {
    // At least 1, so that a strip with nothing hidden does not divide by zero.
    const float hidden = float(std::max(icons - kShownIcons, 1));
    // One and a half icons to its left put the needed one in the middle of the four shown. With 8
    // icons and the needed one at 4, that is 2.5 of 4 hidden, or 0.625; at 7 it would be 5.5 of 4
    // and is held to 1, the end of the strip.
    return std::clamp(std::max(float(needed) - 1.5f, 0.0f) / hidden, 0.0f, 1.0f);
}

void UIChangeVehicle::Close() {
    if (backgroundImage) backgroundImage->object().SetActive(true);
    if (vehiclesList) vehiclesList->object().SetActive(false);
}

bool UIChangeVehicle::IsOutside(Vec2 pointer) const {
    const Ref<Object> under = Widgets::HitTest(pointer);
    // A pointer over no widget at all counts as outside.
    return !under || !under->IsWithin(object());
}

void UIChangeVehicle::OnFrame() {
    if (changeRequiredByQuest) {
        const bool asked = bool(NeededVehicle());
        // Looked up every frame, but written only when it changes.
        if (changeRequiredByQuest->enabled() != asked) changeRequiredByQuest->SetEnabled(asked);
    }
    const bool open = vehiclesList && vehiclesList->object().activeSelf();
    // The hit test runs only in a frame with a primary press while the strip is open.
    if (open && toggle && toggle->isOn() && PrimaryPressed()) {
        for (const PointerChange& change : Input::PointerChanges())
            if (change.kind == PointerChange::Kind::Down && IsOutside(change.position)) {
                // One press outside is enough. Switching the toggle off, rather than hiding the
                // strip here, keeps the two in agreement.
                toggle->SetOn(false);
                break;
            }
    }
}

} // namespace bw
