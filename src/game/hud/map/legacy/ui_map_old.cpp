/*
 * Draws the town map from live game state and keeps track of the one lot being followed. Enabling
 * it rebuilds the rows, markers and icons in BuildPanel, and each frame then moves only the
 * player's arrow and the picture under it. Site markers, icons, the arrow and the destination sign
 * get their places from MapPosition, so they depend on the centre that FindCenter stored
 * beforehand. Markers are pooled and build themselves, calling back into CreateProject to add
 * their rows. currentTrackingPlot links the rows, the markers and the two signs, and SelectProject
 * moves them from one lot to the next.
 */
#include "game/hud/map/legacy/ui_map_old.h"

#include "engine/scene/find.h"
#include "engine/scene/resources.h"
#include "engine/widgets/controls/scroll_view.h"
#include "engine/widgets/graphics/image.h"
#include "engine/widgets/graphics/text.h"
#include "engine/widgets/widget_rect.h"
#include "engine/animation/animator.h"
#include "game/construction/catalogue/product.h"
#include "game/construction/catalogue/vehicle_object.h"
#include "game/construction/sites/on_map_area.h"
#include "game/construction/sites/plot.h"
#include "game/construction/stores/place.h"
#include "game/hud/map/legacy/scroll_view_zoom.h"
#include "game/hud/map/legacy/ui_map_item.h"
#include "game/hud/map/legacy/ui_map_plot.h"
#include "game/session/game_controller.h"
#include "game/ui/frame/screen_manager.h"
#include "game/ui/frame/sprites_atlas.h"
#include "game/vehicles/vehicle.h"

namespace bw {
namespace {

constexpr std::string_view kCenterName = "CenterOfTheMap";
constexpr std::string_view kStoreIconFolder = "StoreIcons/";

void Show(const Ref<Object>& shown, bool visible) {
    if (shown) shown->SetActive(visible);
}
template <class Part>
void Show(const Ref<Part>& shown, bool visible) {
    if (shown) shown->object().SetActive(visible);
}

void PlaceOnPicture(WidgetRect& element, Vec2 position) { element.SetAnchoredPosition(position); }

} // namespace

// At the default 5000 metres this is 2048 / 5000 = 0.4096 picture units a metre. Both x and z of
// mapWorldSize must be above zero.
Vec2 UIMapOld::Factors() const { return {kPictureSize / mapWorldSize.x, kPictureSize / mapWorldSize.z}; }

// World x runs along the picture's x and world z along its y; height is dropped. With the centre
// at the origin and the default size, a point at x 1000, z -500 lands at (409.6, -204.8).
Vec2 UIMapOld::MapPosition(Vec3 world) const {
    const Vec2 f = Factors();
    return {f.x * (world.x - worldCenterOffset.x), f.y * (world.z - worldCenterOffset.z)};
}

Ref<ScrollViewZoom> UIMapOld::zoom() const { return scrollRect ? scrollRect->Get<ScrollViewZoom>() : nullptr; }

// The session's controller stands in when the centre object is not found. In that case com stays
// null and OnEnable searches again; with neither of them, worldCenterOffset keeps its earlier
// value.
void UIMapOld::FindCenter() {
    com = FindObject(kCenterName);
    if (com) worldCenterOffset = com->transform().position();
    else if (const Ref<GameController> controller = GameController::Instance())
        worldCenterOffset = controller->transform().position();
}

void UIMapOld::OnCreate() {
    FindCenter();
    if (plotsParent) plotsParent->DestroyChildren();
}

void UIMapOld::OnEnable() {
    // The search is repeated only when the list is empty, so a yard that appears after a
    // successful search is not picked up.
    if (other.empty()) other = FindAll<Place>();
    if (!com) FindCenter();
    BuildPanel();
    if (scrollRect) {
        scrollRect->StopMovement();
        if (scrollRect->content) scrollRect->content->SetAnchoredPosition({0, 0});
    }
}

void UIMapOld::OnFrame() {
    const Vec2 f = Factors();
    UpdatePlayerPos(f.x, f.y, 0);
}

void UIMapOld::BuildPanel() {
    for (const Ref<UIMapTrackableProject>& entry : plotsList) {
        if (!entry) continue;
        entry->object().SetActive(false);
        Show(entry->itemMapObject, false);
    }
    // Must come before BuildMarkers, since the markers add their rows to this list through
    // CreateProject while they build.
    plotsList.clear();
    for (RefList<UIMapItem>* list : {&vehiclesList, &otherList}) {
        for (const Ref<UIMapItem>& entry : *list) {
            if (!entry) continue;
            // The icon hangs under the picture and not under its row, so destroying the row alone
            // would leave it on the map.
            if (entry->itemMapObject) entry->itemMapObject->object().Destroy();
            entry->object().Destroy();
        }
        list->clear();
    }

    const Vec2 f = Factors();
    BuildMarkers(f);
    UpdatePlayerPos(f.x, f.y, 0);

    const Ref<GameController> controller = GameController::Instance();
    if (controller) {
        for (const Ref<Vehicle>& vehicle : controller->vehiclesList) {
            if (!vehicle || !vehicle->vehicleObject) continue;
            UIMapItem& entry = AddEntry(vehiclesParent, vehicle->vehicleObject->vehicleName,
                                        vehicle->transform().position());
            if (entry.itemMapObject)
                if (const Ref<Image> icon = entry.itemMapObject->Get<Image>()) icon->sprite = IconOf(*vehicle->vehicleObject);
            vehiclesList.push_back(entry);
        }
    }
    RemoveEmpty(other);
    for (const Ref<Place>& yard : other) {
        if (!yard->productsStore) continue;
        UIMapItem& entry = AddEntry(otherParent, yard->productsStore->storeName, yard->transform().position());
        const Ref<Sprite> sprite = Resources::Load<Sprite>(std::string(kStoreIconFolder) + yard->productsStore->storeIcon);
        if (entry.itemIcon) entry.itemIcon->sprite = sprite;
        if (entry.itemMapObject)
            if (const Ref<Image> icon = entry.itemMapObject->Get<Image>()) icon->sprite = sprite;
        otherList.push_back(entry);
    }
}

void UIMapOld::BuildMarkers(Vec2 /*factors*/) {
    const Ref<GameController> controller = GameController::Instance();
    areas = controller ? controller->onMapAreaList : RefList<OnMapArea>{};
    // Markers destroyed since the last build are dropped here, because the loop below dereferences
    // each pooled entry without a check.
    RemoveEmpty(plotRectTranPool);
    // The pool grows to the number of sites and is not cut back: with 12 markers and 10 sites,
    // those at 10 and 11 are hidden below. The test of plotPrefab ends the loop when there is no
    // template to grow from.
    while (Count(plotRectTranPool) < Count(areas) && plotPrefab) {
        Object& marker = plotPrefab.Instantiate(plotsParent);
        marker.transform().SetLocalScale(kOne);
        marker.transform().SetLocalPosition(kZero);
        auto& plot = marker.GetOrAdd<UIMapPlot>();
        plot.map = *this;
        plotRectTranPool.push_back(plot);
    }
    for (int i = 0; i < Count(plotRectTranPool); ++i) {
        UIMapPlot& marker = *plotRectTranPool[i];
        if (i >= Count(areas) || !areas[i]) {
            marker.object().SetActive(false);
            continue;
        }
        // The area is set first because Build reads it. Activation also comes before Build, which
        // may hide the marker again for a contract that has no project.
        marker.area = areas[i];
        marker.object().SetActive(true);
        PlaceOnPicture(marker.object().GetOrAdd<WidgetRect>(), MapPosition(areas[i]->transform().position()));
        marker.Build();
    }
}

UIMapItem& UIMapOld::AddEntry(Ref<Object> list, const std::string& name, Vec3 world) {
    Object& row = mapItemPrefab ? mapItemPrefab.Instantiate(list) : Object::Create("MapItem");
    row.transform().SetLocalScale(kOne);
    auto& entry = row.GetOrAdd<UIMapItem>();
    if (entry.itemName) entry.itemName->SetText(name);
    if (mapIconPrefab) {
        Object& icon = mapIconPrefab.Instantiate(plotsParent);
        icon.transform().SetLocalScale(kOne);
        WidgetRect& rect = icon.GetOrAdd<WidgetRect>();
        PlaceOnPicture(rect, MapPosition(world));
        entry.itemMapObject = rect;
        // Icons start hidden and appear when ShowItems is called for their list.
        icon.SetActive(false);
    }
    return entry;
}

// The arguments are ignored, and the place comes from MapPosition. The vehicle is looked up at
// each call because the player can change vehicles; without a vehicle or an arrow nothing moves.
void UIMapOld::UpdatePlayerPos(float /*fx*/, float /*fz*/, float /*unused*/) {
    const Ref<GameController> controller = GameController::Instance();
    playerPos = controller && controller->currentVehicle ? Ref<Transform>(controller->currentVehicle->transform())
                                                         : nullptr;
    if (!playerPos || !playerArrow) return;
    const Ref<WidgetRect> content = scrollRect ? scrollRect->content : nullptr;
    const Vec3 contentScale = content ? content->transform().localScale() : kOne;
    // The inverse scale cancels the zoom for an arrow inside the content: at a content scale of
    // 0.5 the arrow gets 2 and keeps its size on screen. No axis of the content's scale may be
    // zero.
    playerArrow->transform().SetLocalScale({1 / contentScale.x, 1 / contentScale.y, 1 / contentScale.z});
    playerArrow->object().SetActive(true);
    PlaceOnPicture(*playerArrow, MapPosition(playerPos->position()));
    // The turn about the world's vertical axis becomes an opposite turn in the picture's plane, so
    // a heading of 90 gives -90.
    playerArrow->transform().SetLocalEuler({0, 0, -playerPos->euler().y});
    if (!content) return;
    if (isOpen) {
        content->transform().SetLocalRotation({});
        return;
    }
    // Closed, the corner glides towards the vehicle.
    const Vec3 offset = scrollRect->transform().position() - playerArrow->transform().position();
    // Each frame covers a share of the distance left, so the glide slows as it nears: at speed 1
    // and a frame of 0.02 seconds, an offset of 100 moves the content by 2. Depth is left out.
    content->transform().Translate(Vec3{offset.x, offset.y, 0} * targetingSpeed * Time::Delta());
}

void UIMapOld::SetOpen() {
    if (const Ref<ScreenManager> screens = ScreenManager::GetInstance()) {
        screens->ClosePanel(true);
        screens->OpenPanel(*this);
    }
    isOpen = true;
    // The content stops at the view's edge when the map is opened this way; Middle chooses the
    // elastic movement instead.
    if (scrollRect) scrollRect->movement = ScrollView::Movement::Clamped;
    if (const Ref<ScrollViewZoom> z = zoom()) z->Recalculate();
}

void UIMapOld::SetClose() {
    if (const Ref<ScrollViewZoom> z = zoom()) z->Recalculate();
    if (const Ref<ScreenManager> screens = ScreenManager::GetInstance()) {
        screens->ClosePanel(true);
        screens->OpenPanel(*this);
    }
    if (const Ref<Animator> animator = Get<Animator>()) animator->SetBool("Open", false);
    isOpen = false;
}

void UIMapOld::Middle() {
    lastStateChange = Time::Now();
    isOpen = !isOpen;
    const Ref<ScrollViewZoom> z = zoom();
    if (z) {
        z->Recalculate();
        // The zoom component works only while the map is open. Closed, its LookAt returns early as
        // well, so selecting a site does not jump the content there.
        z->SetEnabled(isOpen);
    }
    if (isOpen && scrollRect) scrollRect->movement = ScrollView::Movement::Elastic;
}

void UIMapOld::Recalculate() {
    if (scrollRect) scrollRect->StopMovement();
    if (const Ref<ScrollViewZoom> z = zoom()) z->Recalculate();
}

// Everything listed is hidden first, then the asked-for kind is shown. Sites are shown through
// their markers, vehicles and yards through their icons. An unknown type leaves the icons hidden
// and the three lists as they were, yet the animator is still told to open.
void UIMapOld::ShowItems(const std::string& type) {
    for (const Ref<UIMapTrackableProject>& entry : plotsList)
        if (entry && entry->plot) entry->plot->object().SetActive(false);
    for (const RefList<UIMapItem>* list : {&vehiclesList, &otherList})
        for (const Ref<UIMapItem>& entry : *list)
            if (entry) Show(entry->itemMapObject, false);

    const auto only = [this](const Ref<Object>& shown) {
        for (const Ref<Object>& list : {trackableProjectsParent, vehiclesParent, otherParent}) Show(list, list == shown);
    };
    if (type == "projects") {
        only(trackableProjectsParent);
        for (const Ref<UIMapTrackableProject>& entry : plotsList)
            if (entry && entry->plot) entry->plot->object().SetActive(true);
    } else if (type == "vehicles" || type == "other") {
        const bool vehicles = type == "vehicles";
        only(vehicles ? vehiclesParent : otherParent);
        for (const Ref<UIMapItem>& entry : vehicles ? vehiclesList : otherList)
            if (entry) Show(entry->itemMapObject, true);
    }
    if (const Ref<Animator> animator = Get<Animator>()) animator->SetBool("IsOpen", true);
}

UIMapTrackableProject& UIMapOld::CreateProject(UIMapPlot& marker) {
    Object& row = trackableProjectPrefab ? trackableProjectPrefab.Instantiate(trackableProjectsParent)
                                         : Object::Create("TrackableProject");
    row.transform().SetLocalPosition(kZero);
    auto& entry = row.GetOrAdd<UIMapTrackableProject>();
    entry.plot = marker;
    entry.Build();
    // While no lot is tracked, a new entry selects itself, so the map starts with something to
    // follow. This comes after Build, which can reset the selection.
    if (!currentTrackingPlot) entry.SelectProject();
    plotsList.push_back(entry);
    return entry;
}

void UIMapOld::SelectProject(Ref<Plot> lot, bool select) {
    if (!select) {
        currentTrackingPlot = nullptr;
        Show(trackingSign, false);
        Show(destinationSign, false);
        return;
    }
    // Selecting the tracked lot again changes nothing; without this the code below would unmark
    // the very entry that was just marked.
    if (lot == currentTrackingPlot) return;
    Ref<UIMapPlot> marker;
    for (const Ref<UIMapPlot>& each : plotRectTranPool)
        if (each && lot && each->area == Ref<OnMapArea>(lot)) {
            marker = each;
            break;
        }
    if (marker && trackingSign) {
        trackingSign->SetActive(true);
        trackingSign->SetParent(marker->object(), Keep::LocalPose);
        trackingSign->SetSiblingIndex(0);
        trackingSign->transform().SetLocalPosition(kZero);
        Show(destinationSign, true);
        // LookAt ignores a target outside the content and moves by the target's position, so the
        // sign has to hang at its marker before this call.
        if (const Ref<ScrollViewZoom> z = zoom()) z->LookAt(*trackingSign);
    }
    // The former lot's rows and markers are unmarked while currentTrackingPlot still names it;
    // after the assignment below they could no longer be found.
    if (currentTrackingPlot) {
        for (const Ref<UIMapTrackableProject>& entry : plotsList) {
            if (!entry || !entry->plot || entry->plot->area != Ref<OnMapArea>(currentTrackingPlot)) continue;
            entry->SetSelected(false);
            entry->plot->SetSelected(false);
        }
    }
    currentTrackingPlot = lot;
    const Vec2 f = Factors();
    // Reads currentTrackingPlot, so it has to follow the assignment.
    RefreshDestinationSignPos(f.x, f.y);
}

// The arguments are unused. A lot without a questTarget leaves the sign where it last stood.
void UIMapOld::RefreshDestinationSignPos(float /*fx*/, float /*fz*/) {
    if (!currentTrackingPlot || !currentTrackingPlot->questTarget || !destinationSign) return;
    PlaceOnPicture(*destinationSign, MapPosition(currentTrackingPlot->questTarget->position()));
}

} // namespace bw
