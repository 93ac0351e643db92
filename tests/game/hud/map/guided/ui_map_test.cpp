/*
 * Runs the real map screen over a handful of icons and checks its rows, filters, zoom, selection
 * and touch handling. Showing the screen is what brings the rows up to date, so many tests change
 * the world while the map is closed and look again after the next opening. An icon leads to its
 * row through listItem, and the row in turn shows the vehicle, building site or lot that the icon
 * refers to. The later tests add a session, a profile or catalogue entries where a row needs them.
 */
#include "content/screens/map/map_icons.h"
#include "content/screens/map/map_screen.h"
#include "engine/animation/animator.h"
#include "engine/core/data_table.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/find.h"
#include "engine/scene/resources.h"
#include "engine/widgets/controls/button.h"
#include "engine/widgets/controls/toggle.h"
#include "engine/widgets/graphics/text.h"
#include "game/construction/catalogue/building_project.h"
#include "game/construction/catalogue/vehicle_object.h"
#include "game/construction/sites/plot.h"
#include "game/construction/sites/special_building.h"
#include "game/hud/map/map_display.h"
#include "game/hud/map/map_icon_point.h"
#include "game/hud/map/rows/map_item.h"
#include "game/hud/map/rows/map_item_contract.h"
#include "game/hud/map/rows/map_item_lot.h"
#include "game/hud/map/rows/map_item_vehicle.h"
#include "game/hud/map/ui_map.h"
#include "game/hud/notifications/ql_notifications2.h"
#include "game/session/events/events_manager.h"
#include "game/session/events/named_events.h"
#include "game/session/game_controller.h"
#include "game/session/records/profile.h"
#include "game/ui/widgets/row_parts.h"
#include "game/vehicles/vehicle.h"
#include "support/engine_test.h"

namespace bw {
namespace {

using Type = MapIconPoint::MapIconType;

/// The map screen as the game builds it, over a few icons, with a place for the driving screen's corner map.
class UIMapTest : public EngineTest {
protected:
    // The screen is already built when this body runs, since members are initialised first; only
    // the corner map still has to be attached.
    UIMapTest() {
        Object::Create("Registry").Add<QlEventSystem>().eventsList = Named::AllEvents();
        screens::AddCanvas(hud);
        map.smallMap = hud.Child("SmallMap");
    }

    // The type and renderer are set before activation, so the icon never wakes half built.
    MapIconPoint& Icon(Type type, Vec3 at = {4500, 100, 2500}) {
        Object& holder = Object::Create("Icon").At(at).Hidden();
        MapIconPoint& icon = holder.Add<MapIconPoint>();
        icon.type = type;
        icon.icon = holder.Child("Drawn").Add<MeshRenderer>();
        holder.SetActive(true);
        return icon;
    }

    // The frame afterwards lets work that the screen leaves to its update finish before anything
    // is checked.
    void Show(bool shown) {
        map.object().SetActive(shown);
        Tick();
    }

    int RowsShown() const {
        int shown = 0;
        // A reference in the list can be empty once its row is destroyed, so it is tested before
        // use.
        for (const Ref<MapItem> row : map.mapItems) shown += row && row->object().activeSelf();
        return shown;
    }

    // The order of these members matters: the camera is built in the world, and the screen needs
    // both the HUD and that camera.
    Object& world = Object::Create("World");
    Camera& camera = screens::BuildMapCamera(world);
    Object& hud = Object::Create("HUD");
    UIMap& map = screens::BuildMapScreen({hud, "Map"}, camera);
};

TEST_F(UIMapTest, OpeningAndClosingAHundredTimesGrowsNothing) {
    Icon(Type::BASE);
    Icon(Type::PRODUCT);
    Icon(Type::OTHER);
    Show(true);
    Show(false);
    // The counts are taken after one full opening and closing, so that rows made the first time do
    // not pass for growth.
    const std::size_t objects = AllObjects(Inactive::Include).size();
    const int mapListeners = EventsManager::OnMapEnableAction.ListenerCount();
    const std::size_t rows = map.mapItems.size();
    EXPECT_EQ(rows, 2); // An icon of no kind that the list knows gets no row.

    for (int i = 0; i < 100; ++i) {
        Show(true);
        Show(false);
    }
    EXPECT_EQ(AllObjects(Inactive::Include).size(), objects);
    EXPECT_EQ(EventsManager::OnMapEnableAction.ListenerCount(), mapListeners);
    EXPECT_EQ(map.mapItems.size(), rows);
    // The icon without a row is still kept among the points.
    EXPECT_EQ(map.iconPoints.size(), 3);
    EXPECT_TRUE(map.smallMap->activeSelf());
    EXPECT_EQ(camera.orthographicSize, map.normalCameraSize);
}

TEST_F(UIMapTest, TheRowOfAProductThatIsGoneLeavesAtTheNextShowing) {
    Icon(Type::BASE);
    MapIconPoint& used = Icon(Type::PRODUCT);
    Show(true);
    ASSERT_EQ(RowsShown(), 2);
    // The handle is kept to see later that the row itself was destroyed and not merely hidden.
    const Ref<MapItem> row = used.listItem;
    Show(false);
    // The icon goes while the map is closed, so its row can only be cleared by the next showing.
    used.object().Destroy();
    Tick();
    Show(true);
    EXPECT_EQ(RowsShown(), 1);
    EXPECT_EQ(map.mapItems.size(), 1);
    EXPECT_FALSE(row);
}

TEST_F(UIMapTest, FiltersHideTheRowsOfTheirKindsAndShowThemAgain) {
    Icon(Type::BASE);
    Icon(Type::PRODUCT);
    Show(true);
    ASSERT_EQ(RowsShown(), 2);
    // Just one of the two rows answers to this filter, so a single row must remain when it is off.
    const Ref<Toggle> places = hud.FindDescendant("Places")->Get<Toggle>();
    places->SetOn(false);
    EXPECT_EQ(RowsShown(), 1);
    places->SetOn(true);
    EXPECT_EQ(RowsShown(), 2);
}

TEST_F(UIMapTest, ZoomStaysWithinItsSizesAndScalesTheIcons) {
    MapIconPoint& icon = Icon(Type::BASE);
    Show(true);
    struct Case {
        float size, zoom, expectedSize, iconScale;
    };
    // Zoom adds to the size and holds the sum between 120 and 180: 175 + 20 gives 180 and 130 - 20
    // gives 120. The icon scale runs evenly from 7 to 35 over that range, so 155 gives 7 + 28 × 35
    // / 60, or 23.333.
    for (const Case c : {Case{175, 20, 180, 35}, Case{130, -20, 120, 7}, Case{140, 15, 155, 23.333f}}) {
        camera.orthographicSize = c.size;
        map.Zoom(c.zoom);
        EXPECT_EQ(camera.orthographicSize, c.expectedSize) << c.size;
        EXPECT_NEAR(icon.transform().localScale().x, c.iconScale, 1e-3f) << c.size;
    }
    // The bounds keep the whole picture on the town, at any shape of screen.
    Screen::SetSize(1920, 1080);
    // The size is still 155 from the last case. Sideways the camera keeps 155 from the edge.
    // Upwards only 1080 / 1920 of that is needed, so the limit lies about 87.19 inside the town's
    // edge.
    map.RecalculateMapBounds();
    EXPECT_FLOAT_EQ(map.minX, screens::kTownMinX + 155);
    EXPECT_FLOAT_EQ(map.maxZ, screens::kTownMaxZ - 155 + 155 * (1 - 1080.0f / 1920));
    // Both coordinates start outside the bounds, and the next frame has to pull them back to the
    // nearest limit.
    camera.transform().SetPosition({0, 600, 99999});
    Tick();
    EXPECT_FLOAT_EQ(camera.transform().position().z, map.maxZ);
    EXPECT_FLOAT_EQ(camera.transform().position().x, map.minX);
}

TEST_F(UIMapTest, ASelectedRowGrowsToHoldItsDetailsAndShrinksBack) {
    Icon(Type::BASE);
    Icon(Type::PRODUCT);
    Show(true);
    const Ref<MapItem> row = map.mapItems.front();
    const auto box = [](const MapItem& item) -> WidgetRect& { return *item.Get<WidgetRect>(); };
    row->descriptionText->SetText("Where the fleet parks, and where a stuck machine is sent for nothing.");
    row->toggle->SetOn(true);
    // The row changes height over time, so the test gives it a second to settle before measuring.
    Wait(1);
    const float details = row->detailsContainer->height();
    EXPECT_GT(details, 0);
    EXPECT_GE(box(*row).height(), MapItem::kCollapsedHeight + details);
    const Rect card = box(*row).ScreenRect(), inside = row->detailsContainer->ScreenRect();
    // Screen y grows upwards, so a rectangle's y is its lower edge. The card must reach at least
    // as low as its details, and the next row's top must not rise above the card's bottom; half a
    // unit is allowed for rounding.
    EXPECT_LE(card.y, inside.y + 0.5f) << "the details lie inside their row";
    EXPECT_LE(box(*map.mapItems.back()).ScreenRect().max().y, card.y + 0.5f) << "the next row makes room";
    row->toggle->SetOn(false);
    Wait(1);
    EXPECT_EQ(box(*row).height(), MapItem::kCollapsedHeight);
}

TEST_F(UIMapTest, VehicleRowsCatchUpWithASwitchMadeWhileTheMapWasClosed) {
    GameController& session = Object::Create("Session").Add<GameController>();
    VehicleObject& model = Resources::Add<VehicleObject>("Vehicles/Pickup");
    model.vehicleName = "Pickup";
    const auto park = [&](std::string name) -> Vehicle& {
        Object& truck = Object::Create(std::move(name)).Hidden();
        Vehicle& vehicle = truck.Add<Vehicle>();
        vehicle.vehicleObject = model;
        // The component is disabled before the truck is activated, so the vehicle stands in the
        // scene without running its own work.
        vehicle.SetEnabled(false);
        truck.SetActive(true);
        Icon(Type::VEHICLE).vehicle = vehicle;
        return vehicle;
    };
    Vehicle &first = park("First"), &second = park("Second");
    // Tells whether the row of a vehicle shows its enter button. Inactive icons are searched too,
    // and a vehicle with no icon, or with a row of another kind, counts as offering none.
    const auto offersEntry = [](const Vehicle& vehicle) {
        for (const Ref<MapIconPoint> icon : FindAll<MapIconPoint>(Inactive::Include))
            if (icon->vehicle == &vehicle) {
                const auto row = Object::Cast<MapItemVehicle>(icon->listItem.get());
                return row && row->enterButton->object().activeSelf();
            }
        return false;
    };
    session.currentVehicle = first;
    Show(true);
    EXPECT_FALSE(offersEntry(first));
    EXPECT_TRUE(offersEntry(second));
    Show(false);
    // The vehicle is switched directly in the session with no event sent, so the rows can only
    // learn of it by looking again when the map is shown.
    session.currentVehicle = second;
    Show(true);
    EXPECT_TRUE(offersEntry(first));
    EXPECT_FALSE(offersEntry(second));
}

TEST_F(UIMapTest, ATapOnAnIconSelectsItsRowAndOpensTheList) {
    Icon(Type::BASE);
    Object& yard = Object::Create("Yard").At({4600, 0, 2600});
    MapIconPoint& store = screens::AddMapIcon(yard, Type::BASE, {.markers = false});
    Show(true);
    // The list is put away first, so finding it visible afterwards is the work of the tap.
    map.showHideAnimator->SetBool("IsVisible", false);
    // With the camera straight above the yard, its icon falls in the middle of the picture, where
    // the tap lands.
    camera.transform().SetPosition({4600, screens::kMapCameraHeight, 2600});
    Tick();
    const float middle = float(camera.target->width()) / 2;
    map.SelectItem(middle, middle);
    ASSERT_EQ(map.lastItem, &store);
    EXPECT_TRUE(store.listItem->toggle->isOn());
    EXPECT_TRUE(map.showHideAnimator->GetBool("IsVisible"));
    // A tap on open ground changes nothing.
    map.SelectItem(2, 2);
    EXPECT_EQ(map.lastItem, &store);
}

TEST_F(UIMapTest, AContractRowSumsItsPhasesRoundedAndAddsTheBonus) {
    Object::Create("Session").Add<GameController>();
    auto& project = Resources::Add<BuildingProject>("BuildingProjects/Special/Tower");
    // The three prices add up to 122. Rounding each half up would give 123 and cutting each down
    // 121, so the expected value tells these apart.
    for (const float price : {10.5f, 11.5f, 100.0f}) {
        auto& phase = Resources::Add<ConstructionPhase>("Phases/Tower" + std::to_string(price));
        phase.price = price;
        project.phases.push_back(phase);
    }
    Object& landmark = Object::Create("Tower").Hidden(); // Its own life plays no part in its row.
    SpecialBuilding& site = landmark.Add<SpecialBuilding>();
    site.plotObj = Resources::Add<PlotObject>("Plots/Special/Tower");
    site.project = project;
    site.percentage = 0.375f;
    MapIconPoint& icon = Icon(Type::CONTRACT);
    icon.specialBuilding = site;

    Show(true);
    const auto row = Object::Cast<MapItemContract>(icon.listItem.get());
    ASSERT_TRUE(row);
    EXPECT_EQ(row->profitValue, 122);
    // The text is 12 above the sum, which is the bonus.
    EXPECT_EQ(row->profit->text(), "134");
    // The share is 37.5 percent and the fraction is cut off, not rounded up to 38.
    EXPECT_EQ(row->progressValue->text(), "37%");
    EXPECT_TRUE(row->takeJobButton->object().activeSelf());

    // Shown again, it counts afresh and sees that the job has been taken.
    Show(false);
    site.owned = true;
    Show(true);
    // Had the second showing added to the first sum, this would be 244.
    EXPECT_EQ(row->profitValue, 122);
    EXPECT_FALSE(row->takeJobButton->object().activeSelf());
}

TEST_F(UIMapTest, ALotIsBoughtOnlyWithTheCoinsAndItsRowThenOffersAProject) {
    GameController& session = Object::Create("Session").Add<GameController>();
    session.isGameLoaded = true;
    session.currentProfile = std::make_shared<Profile>();
    // This refers to the profile's own balance, so the test sets the coins through it and sees
    // what a purchase takes.
    int& coins = session.currentProfile->profileData.coins;
    auto& asset = Resources::Add<PlotObject>("Plots/Corner");
    CatalogueReading::Read(
        asset,
        DataTable::Parse("price = 1000\nparcelName = \"Corner Lot\"\nparcelType = [\"Standard\"]\n", "lots.toml"));
    // The ground stays hidden, so the lot is only data for its row and does not wake.
    Object& ground = Object::Create("Corner").Hidden();
    Plot& lot = ground.Add<Plot>();
    lot.plotObj = asset;
    lot.district = Resources::Add<District>("Districts/Old Town");
    MapIconPoint& icon = Icon(Type::PLOT);
    icon.plot = lot;
    icon.ownedItem = Material::Make();
    // Counts every purchase notice held so far, so the first check expects 0 and the second
    // exactly one more.
    const auto bought = [] {
        int count = 0;
        for (const auto& record : QLNotifications2::Instance().GetNotifications())
            count += record->notificationType == NotificationTypes::LOT_WAS_BOUGHT;
        return count;
    };

    coins = 500;
    Show(true);
    const auto row = Object::Cast<MapItemLot>(icon.listItem.get());
    ASSERT_TRUE(row);
    EXPECT_EQ(row->headerText->text(), "Corner Lot");
    EXPECT_TRUE(row->lockedIcon->activeSelf());
    // With 500 coins against a price of 1000 the purchase must leave the lot, the balance and the
    // notices untouched.
    row->BuyPlot();
    EXPECT_FALSE(lot.owned);
    EXPECT_EQ(coins, 500);
    EXPECT_EQ(bought(), 0);

    coins = 1500;
    // The same row is used without reopening the map: 1500 - 1000 leaves 500, and the buttons and
    // the icon's material must change at once.
    row->BuyPlot();
    EXPECT_TRUE(lot.owned);
    EXPECT_EQ(coins, 500);
    EXPECT_EQ(bought(), 1);
    EXPECT_FALSE(row->buyLotButton->object().activeSelf());
    EXPECT_TRUE(row->chooseProjectButton->object().activeSelf());
    EXPECT_TRUE(row->trackingButton->object().activeSelf());
    EXPECT_EQ(icon.icon->material, icon.ownedItem);
}

TEST_F(UIMapTest, ClosingTheMapUnderAFingerLetsTheNextTouchPan) {
    Show(true);
    MapDisplay& display = *hud.GetInChildren<MapDisplay>();
    // No release follows this touch. Closing the map has to forget finger 3, or finger 0 would be
    // taken for a second finger and ignored.
    display.OnPointerDown({.pointerId = 3, .position = {400, 300}});
    ASSERT_TRUE(display.touched);
    Show(false);
    Show(true);
    EXPECT_FALSE(display.touched);
    display.OnPointerDown({.pointerId = 0, .position = {400, 300}});
    EXPECT_EQ(display.pointerID, 0);
}

TEST_F(UIMapTest, TheDisplayMapsItsRectangleOntoTheWholeTexture) {
    Show(true);
    MapDisplay& display = *hud.GetInChildren<MapDisplay>();
    const Ref<WidgetRect> rect = display.Get<WidgetRect>();
    const Rect screen = rect->ScreenRect();
    // The cursor is measured in pixels of the texture, not of the screen, so the expected points
    // scale with its width. The probes sit one pixel inside the edge, hence a tolerance of a
    // hundredth of the side.
    const float side = float(display.renderTexture->width());
    // The lower left corner is the texture's origin, the middle of the right edge its right edge's middle.
    EXPECT_THAT(display.GetLocalCursor({.position = {screen.x + 1, screen.y + 1}}), IsNear(Vec2{0, 0}, side / 100));
    EXPECT_THAT(display.GetLocalCursor({.position = {screen.max().x - 1, screen.y + screen.height / 2}}),
                IsNear(Vec2{side, side / 2}, side / 100));
    // A pointer beyond the rectangle gives a plain zero vector, the same value as the texture's
    // origin.
    EXPECT_EQ(display.GetLocalCursor({.position = {screen.max().x + 50, screen.y}}), Vec2{});
}

} // namespace
} // namespace bw
