// The map screen's list: a row for each icon, the filters, the tints, and picking an icon on the picture.
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/scene/find.h"
#include "engine/widgets/controls/button.h"
#include "engine/widgets/controls/scroll_view.h"
#include "engine/widgets/controls/toggle.h"
#include "engine/widgets/graphics/image.h"
#include "engine/widgets/graphics/text.h"
#include "game/construction/catalogue/building_project.h"
#include "game/construction/sites/plot.h"
#include "game/construction/sites/quest_area.h"
#include "game/construction/sites/special_building.h"
#include "game/construction/stores/place.h"
#include "game/hud/map/map_icon_point.h"
#include "game/hud/map/rows/map_item_contract.h"
#include "game/hud/map/rows/map_item_lot.h"
#include "game/hud/map/rows/map_item_places.h"
#include "game/hud/map/rows/map_item_vehicle.h"
#include "game/hud/map/ui_map.h"
#include "game/hud/map/ui_map_filter.h"
#include "game/hud/tracked_site.h"
#include "game/layers.h"
#include "game/session/records/profile.h"
#include "game/vehicles/vehicle.h"

namespace bw {
namespace {

using Type = MapIconPoint::MapIconType;

constexpr float kPickDistance = 1000; ///< Metres below the map camera that a tap reaches.
constexpr std::string_view kTrackingButtonPath = "Headline/TrackingButton";

/// A vehicle that the player may not switch to is listed without a row.
bool IsHiddenVehicle(const MapIconPoint& icon) { return icon.vehicle && !icon.vehicle->isAvailable; }

// Pairs with RowTemplate: a type needs a case in both, or MakeRow ends without a row for it.
Ref<MapItem> MakeRowComponent(Object& row, Type type) {
    switch (type) {
    case Type::STORE: return row.Get<MapItemStore>();
    case Type::PLOT: return row.Get<MapItemLot>();
    case Type::VEHICLE: return row.Get<MapItemVehicle>();
    case Type::CONTRACT: return row.Get<MapItemContract>();
    case Type::BASE: return row.Get<MapItemBase>();
    case Type::PRODUCT: return row.Get<MapItemProduct>();
    case Type::SNAPPABLE: return row.Get<MapItemSnappable>();
    case Type::OTHER: break;
    }
    return nullptr;
}

void Tint(Ref<Image> image, Color color) {
    if (image) image->color = color;
}
void Tint(Ref<Text> text, Color color) {
    if (text) text->color = color;
}

} // namespace

// Adds the scene's icons that are not listed yet, drops the dead ones and sorts by priority,
// lowest first. Equal priorities keep their order, so 3, 1, 1 becomes 1, 1, 3 with the two ones as
// they stood.
void UIMap::UpdatePointsList() {
    // Inactive icons count too, because TintRow switches off the objects of unavailable sites.
    for (const Ref<MapIconPoint> icon : FindAll<MapIconPoint>(Inactive::Include))
        if (std::ranges::find(iconPoints, icon) == iconPoints.end()) iconPoints.push_back(icon);
    // Must come before the sort, which reads each icon's priority without a check.
    std::erase_if(iconPoints, [](Ref<MapIconPoint> icon) { return !icon; });
    std::ranges::stable_sort(iconPoints, {}, [](Ref<MapIconPoint> icon) { return icon->priority; });
}

void UIMap::RemoveOrphanedRows() {
    // A product that has been used, or an element that has been built in, takes its icon along; its row goes too.
    std::erase_if(mapItems, [](Ref<MapItem> row) {
        if (row && row->iconPoint) return false;
        if (row) row->object().Destroy();
        return true;
    });
}

Template UIMap::RowTemplate(const MapIconPoint& icon) const {
    switch (icon.type) {
    case Type::STORE: return storeItem;
    case Type::PLOT: return lotItem;
    // An unavailable vehicle gets an empty template, so MakeRow leaves it without a row until a
    // later pass finds it available.
    case Type::VEHICLE: return icon.vehicle && icon.vehicle->isAvailable ? vehicleItem : Template{};
    case Type::CONTRACT: return contractItem;
    case Type::BASE: return baseItem;
    case Type::PRODUCT: return productItem;
    case Type::SNAPPABLE: return snappableItem;
    case Type::OTHER: break;
    }
    return {};
}

// Builds the row and links both ways: row to icon for selection, icon to row so that ShowRows does
// not make a second one. On an early return listItem stays empty, and the next ShowRows tries
// again.
void UIMap::MakeRow(MapIconPoint& icon) {
    const Template pattern = RowTemplate(icon);
    if (!pattern || !itemsList) return;
    Object& made = pattern.Instantiate(*itemsList);
    made.transform().SetLocalScale(kOne);
    made.transform().SetLocalPosition(kZero);
    const Ref<MapItem> row = MakeRowComponent(made, icon.type);
    if (!row) {
        made.Destroy();
        return;
    }
    // The store, the map and the icon are all set before Build, so that it finds them in place.
    if (const Ref<MapItemStore> store = Object::Cast<MapItemStore>(row.get()); store && icon.store)
        if (icon.store->productsStore) store->store = icon.store->productsStore;
    row->uiMap = this;
    row->iconPoint = icon;
    row->Build();
    mapItems.push_back(row);
    if (row->toggle) row->toggle->SetGroup(itemsList->Get<ToggleGroup>());
    icon.listItem = row;
}

// Unfiltered, it treats each filter as on, which makes the missing rows. Filters run in order and
// the last one that names a type decides: if the first lists PLOT and is off, and the second lists
// PLOT and is on, the lots show. A type in no filter gets no row here.
void UIMap::ShowRows(bool filtered) {
    for (const Ref<UIMapFilter> filter : filters) {
        if (!filter) continue;
        const bool shown = !filtered || filter->isActive();
        // In the icons' order, whatever their kind within the filter: the jobs' rows come before the lots'.
        for (const Ref<MapIconPoint> icon : iconPoints) {
            if (!icon || std::ranges::find(filter->types, icon->type) == filter->types.end()) continue;
            if (!shown) {
                if (icon->listItem) icon->listItem->object().SetActive(false);
                continue;
            }
            if (!icon->listItem) MakeRow(*icon);
            if (!icon->listItem) continue;
            // A vehicle that became unavailable after its row was made keeps the row, only hidden.
            icon->listItem->object().SetActive(!IsHiddenVehicle(*icon));
        }
    }
    TargetsListUpdating();
}

void UIMap::TargetsListUpdating() {
    for (const Ref<MapIconPoint> icon : iconPoints)
        if (icon && icon->listItem && icon->listItem->object().Find(kTrackingButtonPath)) TintRow(*icon);
}

// Sets whether the tracking button reacts, the tint of the label and icon, and whether the icon
// shows on the picture. The first case that applies decides: ownership, then a timed offer, then
// the player's level for a contract, and last whether the site is unlocked.
void UIMap::TintRow(MapIconPoint& icon) {
    const Ref<OnMapArea> site = icon.Site();
    const auto row = Object::Cast<MapSiteItem>(icon.listItem.get());
    if (!site || !row || (icon.type != Type::PLOT && icon.type != Type::CONTRACT)) return;
    const auto showAvailable = [&](bool available) {
        const Color tint = available ? colorW : colorGray;
        Tint(row->label, tint);
        Tint(row->icon, tint);
        // An unavailable site keeps its grey row in the list, but its icon leaves the map.
        icon.object().SetActive(available);
    };
    const Ref<Image> trackingLook = row->trackingButton ? row->trackingButton->Get<Image>() : nullptr;
    if (site->owned) {
        if (row->trackingButton) row->trackingButton->SetInteractable(!site->finished);
        if (!site->finished) Tint(trackingLook, site == TrackedSite() ? kTrackedColor : colorW);
        return showAvailable(true);
    }
    if (row->trackingButton) row->trackingButton->SetInteractable(false);
    // A timed contract's site shows while there is an offer to take, once its district is open.
    if (const Ref<QuestArea> offer = icon.questArea) return showAvailable(offer->HasOffer() && site->IsUnlocked());
    // A contract with requiredExp 5 is grey at level 4 and available at level 5; one without a
    // project is available at any level, and a missing profile counts as level 0.
    if (icon.type == Type::CONTRACT) {
        Profile* profile = Profile::Current();
        const int level = profile ? profile->playerLevel() : 0;
        return showAvailable(!site->project || level >= site->project->requiredExp);
    }
    showAvailable(site->IsUnlocked());
}

// Casts a ray through the pixel against the map layer alone. The collider may sit below the icon's
// object or above it, so the parents are searched first and the children after.
Ref<MapIconPoint> UIMap::IconAt(Vec2 pixel) const {
    if (!renderTextureCam) return nullptr;
    const Ray ray = renderTextureCam->ScreenPointToRay(pixel);
    const auto hit = Physics::Raycast(ray.origin, ray.direction, kPickDistance, layers::kMap);
    if (!hit || !hit->collider) return nullptr;
    const Object& picked = hit->collider->object();
    const Ref<MapIconPoint> above = picked.GetInParents<MapIconPoint>(Inactive::Include);
    return above ? above : picked.GetInChildren<MapIconPoint>(Inactive::Include);
}

void UIMap::SelectItem(float x, float y) {
    const Ref<MapIconPoint> picked = IconAt({x, y});
    if (!picked) return;
    if (itemsList)
        if (const Ref<ToggleGroup> group = itemsList->Get<ToggleGroup>()) group->SetAllOff();
    for (int i = 0; i < Count(mapItems); ++i)
        if (mapItems[i] && mapItems[i]->iconPoint == picked) SelectRow(i);
}

// The index must be that of a row that exists and has an icon, which SelectItem checks; nothing is
// tested again here.
void UIMap::SelectRow(int index) {
    MapItem& row = *mapItems[index];
    if (lastItem) lastItem->HidePulse();
    if (row.toggle) row.toggle->SetOn(true);
    lastItem = row.iconPoint;
    lastItem->ShowPulse();
    // The first row gives 1 and later ones fall toward 0: index 3 of 12 gives 0.75.
    if (scrollRect) scrollRect->ScrollTo({0, 1 - float(index) / float(mapItems.size())});
    if (showHideAnimator && !showHideAnimator->GetBool("IsVisible")) showHideAnimator->SetBool("IsVisible", true);
    if (!renderTextureCam) return;
    Transform& camera = renderTextureCam->transform();
    const auto put = [&](float x, float z) { camera.SetPosition({x, mapCameraHeight, z}); };
    // Each test reads the position again, so a correction on z keeps the one just made on x. A
    // camera within the bounds is not moved.
    if (camera.position().x < minX) put(minX, camera.position().z);
    if (camera.position().x > maxX) put(maxX, camera.position().z);
    if (camera.position().z < minZ) put(camera.position().x, minZ);
    if (camera.position().z > maxZ) put(camera.position().x, maxZ);
}

// The old pulse stops even when the row was switched off, so it does not run on beside a new one.
// A row switched on also centres the camera on its icon; near an edge, KeepCameraInBounds pulls
// the camera back in the late frame.
void UIMap::ItemStateChanged(MapItem& row) {
    if (lastItem) lastItem->HidePulse();
    lastItem = nullptr;
    if (!row.toggle || !row.toggle->isOn() || !row.iconPoint) return;
    row.iconPoint->ShowPulse();
    lastItem = row.iconPoint;
    if (!renderTextureCam) return;
    const Vec3 at = row.iconPoint->transform().position();
    renderTextureCam->transform().SetPosition({at.x, mapCameraHeight, at.z});
}

// Removes the vehicles' icons and rows. iconPoints and mapItems are not pruned until the map next
// opens, so loops over them must check each entry.
void UIMap::OnGameEnded() {
    for (const Ref<MapIconPoint> icon : FindAll<MapIconPoint>(Inactive::Include)) {
        if (icon->type != Type::VEHICLE) continue;
        if (icon->listItem) icon->listItem->object().Destroy();
        icon->object().Destroy();
    }
}

} // namespace bw
