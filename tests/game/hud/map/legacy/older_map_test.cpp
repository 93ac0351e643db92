/*
 * Exercises the older town map in two halves: the zoom that scales and moves a scroll view's
 * content, and the map panel that places markers and icons for sites and vehicles. Both fixtures
 * put their objects together while the canvas or the panel is hidden and fill the component's
 * references before it is switched on, so it starts with everything set. The map tests put sites
 * and vehicles into the session's lists, switch the map on or call BuildPanel, and then read the
 * pool, the icons and the side lists from the map itself.
 */
#include "engine/scene/resources.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/controls/scroll_view.h"
#include "engine/widgets/widget_rect.h"
#include "game/construction/catalogue/building_project.h"
#include "game/construction/catalogue/plot_object.h"
#include "game/construction/catalogue/vehicle_object.h"
#include "game/construction/sites/quest_area.h"
#include "game/hud/map/legacy/scroll_view_zoom.h"
#include "game/hud/map/legacy/ui_map_item.h"
#include "game/hud/map/legacy/ui_map_old.h"
#include "game/hud/map/legacy/ui_map_plot.h"
#include "game/session/game_controller.h"
#include "game/vehicles/vehicle.h"
#include "support/engine_test.h"

namespace bw {
namespace {

// Anchors the new child to its parent's middle with no offset, so a rect of 800 by 600 reaches
// from -400 to 400 and from -300 to 300 around that middle.
WidgetRect& Rect(Object& parent, std::string name, Vec2 size) {
    Object& object = parent.Child(std::move(name));
    return object.Add<WidgetRect>().Pin({0.5f, 0.5f}, {0, 0}, size);
}

/// A view of 400 by 300 over a content of 800 by 600, with markers at both's corners and a pivot at the middle.
class ScrollViewZoomTest : public EngineTest {
protected:
    ScrollViewZoomTest() {
        // Hidden until the last reference is set: the zoom works out its least scale by itself
        // once the canvas is active, and the first test reads that value without a call to
        // Recalculate.
        Object& canvas = Object::Create("Canvas").Hidden();
        canvas.Add<Canvas>();
        view = Rect(canvas, "View", {400, 300}).object();
        auto& scroll = view->Add<ScrollView>();
        scroll.content = Rect(*view, "Content", {800, 600});
        content = scroll.content;
        pivot = view->Child("Pivot");
        zoom = view->Add<ScrollViewZoom>();
        zoom->toCompare = view->Get<WidgetRect>();
        zoom->objectToScale = pivot;
        zoom->contentDownLeft = content->object().Child("DownLeft").At({-400, -300, 0});
        zoom->contentUpRight = content->object().Child("UpRight").At({400, 300, 0});
        zoom->scrollRectDownLeft = view->Child("DownLeft").At({-200, -150, 0});
        zoom->scrollRectUpRight = view->Child("UpRight").At({200, 150, 0});
        canvas.SetActive(true);
        Tick();
    }

    Ref<Object> view, pivot;
    Ref<WidgetRect> content;
    Ref<ScrollViewZoom> zoom;
};

// Both shares are equal at first, 400 / 800 = 0.5 and 300 / 600 = 0.5. With the view's height cut
// to 150 they are 0.5 and 0.25, and the greater one has to win: at 0.25 the content would be just
// 200 wide in a view of 400.
TEST_F(ScrollViewZoomTest, TheLeastScaleJustCoversTheView) {
    EXPECT_FLOAT_EQ(zoom->minScale, 0.5f);
    zoom->toCompare->SetSize({400, 150});
    zoom->Recalculate();
    EXPECT_FLOAT_EQ(zoom->minScale, 0.5f) << "The larger of the two shares";

    // At the greatest scale a zoom in changes nothing.
    const Vec3 before = content->transform().position();
    zoom->Zoom(0.1f);
    EXPECT_FLOAT_EQ(zoom->currentScale, 1);
    EXPECT_EQ(content->transform().position(), before);
    // A step of -5 is far larger than the whole range from 1 to 0.5, so it must end at the lower
    // bound, and the content's real scale has to agree with currentScale.
    zoom->Zoom(-5);
    EXPECT_FLOAT_EQ(zoom->currentScale, 0.5f);
    EXPECT_FLOAT_EQ(content->transform().worldScale().x, 0.5f);
}

TEST_F(ScrollViewZoomTest, AZoomOutClosesTheGapThatItOpens) {
    // The left edge moves from -400 to -220, against -200 for the view, so little is left to
    // shrink before that edge comes inside the view.
    content->transform().Translate({180, 0, 0}); // The content's left edge is now 20 short of the view's.
    zoom->minScale = 0.5f;
    zoom->Zoom(-0.25f);
    const float left = zoom->contentDownLeft->transform().position().x;
    const float viewLeft = zoom->scrollRectDownLeft->transform().position().x;
    EXPECT_NEAR(left, viewLeft, 1e-3f) << "Moved left by the gap's width";
}

// Both targets have the same local position and the content is still centred in the view, so their
// parent is what tells them apart. The refused calls come first, since the last one moves the
// content away from the remembered position.
TEST_F(ScrollViewZoomTest, LooksOnlyAtWhatLiesInTheContent) {
    Object& inside = content->object().Child("Site").At({-300, -200, 0});
    Object& outside = view->Child("Elsewhere").At({-300, -200, 0});
    const Vec3 before = content->transform().position();
    zoom->LookAt(outside);
    EXPECT_EQ(content->transform().position(), before);
    zoom->SetEnabled(false);
    zoom->LookAt(inside);
    EXPECT_EQ(content->transform().position(), before);
    zoom->SetEnabled(true);
    zoom->LookAt(inside);
    EXPECT_NE(content->transform().position(), before);
}

class OlderMapTest : public EngineTest {
protected:
    OlderMapTest() {
        // With the session away from the origin, a position on the map shows whether it was taken
        // relative to the session.
        session.transform().SetPosition({4800, 0, 2700});
        Object& canvas = Object::Create("Canvas");
        canvas.Add<Canvas>();
        // The panel is still hidden when the constructor ends, so a test can fill the session's
        // lists and set the arrow before it switches the map on.
        Object& panel = canvas.Child("MapOld").Hidden();
        map = panel.Add<UIMapOld>();
        map->plotsParent = Rect(panel, "Picture", {2048, 2048}).object();
        map->vehiclesParent = panel.Child("Vehicles");
        map->trackableProjectsParent = panel.Child("Projects");
        map->otherParent = panel.Child("Other");
        map->plotPrefab = Template("Marker", [](Object& marker) {
            marker.Add<WidgetRect>();
            marker.Add<UIMapPlot>();
        });
        map->mapItemPrefab = Template("Entry", [](Object& entry) { entry.Add<UIMapItem>(); });
        map->mapIconPrefab = Template("Icon", [](Object& icon) { icon.Add<WidgetRect>(); });
        map->trackableProjectPrefab = Template("Tracked", [](Object& entry) { entry.Add<UIMapTrackableProject>(); });
        lot.parcelName = "Lot";
    }

    // The order of the calls is the order of onMapAreaList, and the tests use the same index to
    // find an area's marker in the pool.
    OnMapArea& Site(Vec3 at) {
        Object& site = Object::Create("Site").At(at).Hidden();
        OnMapArea& area = site.Add<OnMapArea>();
        area.plotObj = lot;
        site.SetActive(true);
        session.onMapAreaList.push_back(area);
        return area;
    }

    // The pool can have more places than are in use, so an empty reference or a marker that is
    // switched off is not counted.
    int MarkersShown() const {
        int shown = 0;
        for (const Ref<UIMapPlot>& marker : map->plotRectTranPool) shown += marker && marker->object().activeSelf();
        return shown;
    }

    // These members are initialised before the constructor's body runs, so the body can already
    // place the session and name the lot.
    GameController& session = Object::Create("Session").Add<GameController>();
    PlotObject& lot = Resources::Add<PlotObject>("Plots/Lot");
    Ref<UIMapOld> map;
};

TEST_F(OlderMapTest, MarkersAndIconsStandWhereTheirThingsAreInTheTown) {
    Object& truck = Object::Create("Truck").At({5300, 0, 2200}).Hidden();
    Vehicle& vehicle = truck.Add<Vehicle>();
    vehicle.vehicleObject = Resources::Add<VehicleObject>("Vehicles/Truck");
    truck.SetActive(true);
    session.vehiclesList.push_back(vehicle);
    session.currentVehicle = vehicle;
    // Beside the picture, which loses whatever it holds when the map is made.
    map->playerArrow = Rect(map->object(), "Arrow", {20, 20});
    // The site shares the truck's position, so the marker, the arrow and the vehicle's icon have
    // to give one result.
    Site({5300, 0, 2200});

    map->object().SetActive(true);
    Tick();
    // Relative to the session the point is (5300 - 4800, 2200 - 2700) = (500, -500). These 500
    // units of the town become 204.8 on the picture, a factor of 0.4096, and the town's z becomes
    // the map's y.
    EXPECT_THAT(map->MapPosition({5300, 0, 2200}), IsNear(Vec2{204.8f, -204.8f}, 1e-3f));
    EXPECT_THAT(map->plotRectTranPool[0]->object().Get<WidgetRect>()->anchoredPosition(),
                IsNear(Vec2{204.8f, -204.8f}, 1e-3f));
    EXPECT_THAT(map->playerArrow->anchoredPosition(), IsNear(Vec2{204.8f, -204.8f}, 1e-3f));
    ASSERT_EQ(map->vehiclesList.size(), 1u);
    EXPECT_THAT(map->vehiclesList[0]->itemMapObject->anchoredPosition(), IsNear(Vec2{204.8f, -204.8f}, 1e-3f));
}

TEST_F(OlderMapTest, MoreSitesGetNewMarkersAndAContractWithNothingOnOfferNone) {
    for (int i = 0; i < 10; ++i) Site({4800 + 10.f * i, 0, 2700});
    map->object().SetActive(true);
    Tick();
    EXPECT_EQ(MarkersShown(), 10);
    const Ref<UIMapPlot> first = map->plotRectTranPool[0];

    Site({4000, 0, 2000});
    Object& offer = Object::Create("Contract").Hidden();
    offer.Add<QuestArea>().plotObj = lot;
    offer.SetActive(true);
    session.onMapAreaList.push_back(offer.Get<QuestArea>());
    map->BuildPanel();
    // Ten areas plus the new site and the contract make 12 places in the pool, while the number of
    // markers shown rises by just one, from 10 to 11.
    ASSERT_EQ(map->plotRectTranPool.size(), 12u);
    EXPECT_EQ(map->plotRectTranPool[0], first) << "Markers are kept and reused";
    EXPECT_EQ(map->plotRectTranPool[10]->area, session.onMapAreaList[10]);
    EXPECT_EQ(MarkersShown(), 11) << "A contract site with no project on offer has no marker";
}

TEST_F(OlderMapTest, EachSideListShowsOnlyItsOwnIcons) {
    Object& truck = Object::Create("Truck").At({5000, 0, 2500}).Hidden();
    truck.Add<Vehicle>().vehicleObject = Resources::Add<VehicleObject>("Vehicles/Truck");
    truck.SetActive(true);
    session.vehiclesList.push_back(truck.Get<Vehicle>());
    Site({4900, 0, 2600});
    map->object().SetActive(true);
    Tick();

    // ShowItems has to switch two things: the list's parent and the icons that belong to its
    // entries. The checks read an icon's own flag, so a hidden parent alone would not satisfy
    // them.
    map->ShowItems("vehicles");
    EXPECT_TRUE(map->vehiclesParent->activeSelf());
    EXPECT_FALSE(map->trackableProjectsParent->activeSelf());
    EXPECT_FALSE(map->otherParent->activeSelf());
    EXPECT_TRUE(map->vehiclesList[0]->itemMapObject->object().activeSelf());
    for (const Ref<UIMapTrackableProject>& entry : map->plotsList) EXPECT_FALSE(entry->plot->object().activeSelf());

    // The second call must also undo the first, so the vehicle's icon goes off again when the
    // project's marker comes back.
    map->ShowItems("projects");
    EXPECT_FALSE(map->vehiclesList[0]->itemMapObject->object().activeSelf());
    ASSERT_FALSE(map->plotsList.empty());
    EXPECT_TRUE(map->plotsList[0]->plot->object().activeSelf());
}

} // namespace
} // namespace bw
