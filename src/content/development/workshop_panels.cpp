/*
 * Builds the widgets of the older panels and the older map under one parent, and wires them to the
 * game's own panel and map components. Four panels share one frame: MakePanel makes the card,
 * ListPanel adds a scrolling list, and a row template is handed to the panel's component. The map
 * has a picture with roads, signs and zoom markers on one side and three lists on the other, plus
 * templates for its site markers, list rows and icons. In both, the component sits on a holder
 * that stays active, while the card beneath it starts inactive.
 */
#include "content/development/workshop_panels.h"

#include "content/screens/kit/basics.h"
#include "content/screens/kit/controls.h"
#include "content/screens/kit/frames.h"
#include "content/town/layout.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/controls/scroll_view.h"
#include "engine/widgets/graphics/image.h"
#include "game/hud/map/legacy/scroll_view_zoom.h"
#include "game/hud/map/legacy/ui_map_item.h"
#include "game/hud/map/legacy/ui_map_old.h"
#include "game/hud/map/legacy/ui_map_plot.h"
#include "game/ui/legacy/legacy_panels.h"
#include "game/ui/widgets/row_parts.h"
#include "game/ui/widgets/touchable.h"
#include "game/ui/widgets/ui_button.h"
#include "game/ui/widgets/ui_text.h"

#include <cmath>

namespace bw::workshop {
namespace {

using namespace screens;
using namespace theme;

constexpr Vec2 kPanelSize{760, 560};
// The 300 is kCheatsWidth of workshop.cpp written out again, so the two must change together, or
// the map's card would run under the cheats or leave a gap. One kL is the column's margin to the
// screen's edge, the other the gap between column and card.
constexpr float kCheatsRoom = 300 + 2 * theme::kL; ///< The cheats' column and its margins.
constexpr float kRowHeight = 56;
constexpr float kPicture = UIMapOld::kPictureSize;
constexpr float kMarker = 18, kIcon = 14;
constexpr Color kMapGround = Color::Hex(0x8fb766), kMapRoad = Color::Hex(0x5d6066);

// What MakePanel hands back: the component to fill in and the empty box below the header. Both are
// references into the scene's objects, so copying a page copies no widget, and a const page still
// lets its panel be written.
template <class PanelType>
struct PanelPage {
    PanelType& panel;
    WidgetRect& body;
};

/// A card in the middle of the screen, with its title and a button that closes it, as the panel's first child.
template <class PanelType>
PanelPage<PanelType> MakePanel(Object& ui, std::string name, std::string titleTerm) {
    Object& holder = ui.Child(name + "Panel");
    Cover(holder);
    Image& card = Panel({holder, "Page"});
    Floating(card.rect()).Pin(anchor::kCenter, {0, 0}, kPanelSize);
    VerticalLayout& column = Column(card, kM, Insets::All(kL));
    HorizontalLayout& header = Row({column, "Header"}, kM);
    Grow(Label({header, "Title"}, std::move(titleTerm), kTitle));
    auto& panel = holder.Add<PanelType>();
    // The cheats in workshop.cpp pass "Company", "Shop" and "Controls" to OpenPanel, the same
    // words that the builders below give as names. The move comes last because the holder's name
    // needed `name` first.
    panel.scriptName = std::move(name);
    // The capture refers to the component on the holder, not to this function's local name for it,
    // so it still holds after the return.
    IconButton({header, "Close"}, "close").onClick.authored.Add(&panel, [&panel] { panel.Close(); });
    WidgetRect& body = Grow(Box({column, "Body"}));
    // Only the card is hidden; the holder and the panel component on it stay active.
    card.object().SetActive(false);
    return {panel, body};
}

/// A scrolling column in the body, whose content is where the panel puts its rows.
Object& Rows(WidgetRect& body) {
    ScrollView& list = ScrollList(Cover({body, "List"}), kS);
    return list.content->object();
}

/// A panel whose body is a scrolling list; `content` is where the panel puts its rows.
template <class PanelType>
PanelType& ListPanel(Object& ui, std::string name, std::string titleTerm) {
    const auto page = MakePanel<PanelType>(ui, std::move(name), std::move(titleTerm));
    page.panel.content = Rows(page.body);
    return page.panel;
}

// A width above 0 fixes the cell; 0 lets it take the room that the others leave. In the company's
// row, Size holds 120 and State 80, and Phase stretches over what the two buttons do not need, so
// the columns line up from row to row.
UIText& Cell(const Component& row, std::string name, float width = 0) {
    UIText& text = Value({row, std::move(name)}, OneLine(kBody));
    if (width > 0) text.rect().SetWidth(width);
    else Grow(text);
    return text;
}

void BuildCompanyPanel(Object& ui) {
    auto& company = ListPanel<UIPanelCompany>(ui, "Company", "WORKSHOP_PANEL_COMPANY");
    company.buildingUIPrefab = Template("BuildingRow", [](Object& root) {
        HorizontalLayout& line = ListRowFrame(root, kRowHeight);
        auto& item = root.Add<UIBuildingItem>();
        item.buildingPhase = Cell(line, "Phase");
        item.buildingSize = Cell(line, "Size", 120);
        item.buildingState = Cell(line, "State", 80);
        UIButton& on = TextButton({line, "Activate"}, "WORKSHOP_ACTIVATE");
        // The handlers are bound to the item on this row's own root, so a button acts for its own
        // row alone.
        on.onClick.authored.Add(&item, &UIBuildingItem::ActivateBuilding);
        UIButton& off = TextButton({line, "Deactivate"}, "WORKSHOP_DEACTIVATE");
        off.onClick.authored.Add(&item, &UIBuildingItem::DeactivateBuilding);
        item.activateButton = on.object();
        item.dectivateButton = off.object();
    });
}

void BuildTemplatePanel(Object& ui) {
    auto& choice = ListPanel<UIPanelTempleSelection>(ui, "TempleSelection", "WORKSHOP_PANEL_TEMPLATES");
    choice.buildingUIPrefab = Template("TemplateRow", [](Object& root) {
        HorizontalLayout& line = ListRowFrame(root, kRowHeight);
        auto& item = root.Add<UITemplateItem>();
        item.buildingName = Cell(line, "Name");
        item.buildingSize = Cell(line, "Size", 120);
        UIButton& select = TextButton({line, "Select"}, "WORKSHOP_SELECT", Look::Primary);
        select.onClick.authored.Add(&item, &UITemplateItem::SelectTemplate);
        item.selectButton = select.object();
    });
}

void BuildShopPanel(Object& ui) {
    auto& shop = ListPanel<UIPanelShop>(ui, "Shop", "WORKSHOP_PANEL_SHOP");
    shop.vehicleUIPrefab = Template("VehicleRow", [](Object& root) {
        HorizontalLayout& line = ListRowFrame(root, kRowHeight);
        auto& item = root.Add<UIVehicleItem>();
        item.vehicleName = Cell(line, "Name");
        item.VehicleCount = Cell(line, "Count", 80);
    });
}

void BuildControlsPanel(Object& ui) {
    const auto page = MakePanel<UIPanelControls>(ui, "Controls", "WORKSHOP_PANEL_CONTROLS");
    auto& controls = page.panel;
    VerticalLayout& column = Column(Cover({page.body, "Buttons"}), kM);
    TextButton({column, "Camera"}, "WORKSHOP_SWITCH_CAMERA", Look::Secondary, "camera")
        .onClick.authored.Add(&controls, &UIPanelControls::SwitchCamera);
    TextButton({column, "Vehicle"}, "WORKSHOP_SWITCH_VEHICLE", Look::Secondary, "truck")
        .onClick.authored.Add(&controls, &UIPanelControls::SwitchVehicle);
}

// The older map.

/// The town's streets, drawn at the picture's scale around the map's centre.
void DrawRoads(Object& picture, Vec3 centre, float scale) {
    // World x and z become the picture's x and y, and height is dropped. For example, with the
    // centre at the origin and a scale of 2, a street from (0, 0, 0) to (30, 0, 40) has its middle
    // at (30, 40) on the picture and is 100 long, turned by about 53 degrees.
    const town::Layout& layout = town::Layout::Get();
    for (const town::Street& street : layout.streets) {
        const Vec3 from = layout.nodes[street.from].position, to = layout.nodes[street.to].position;
        const Vec3 middle = (from + to) / 2 - centre;
        const Vec2 along{to.x - from.x, to.z - from.z};
        Image& road = Panel({picture, "Road"}, kMapRoad, 0);
        road.takesPointers = false;
        // The length follows the scale but is at least 1, so a street whose ends nearly meet still
        // has a size. The thickness does not follow it: 2.5 for each lane, thus 5 for two lanes.
        road.rect().Pin(anchor::kCenter, {middle.x * scale, middle.z * scale},
                        {std::max(Length(along) * scale, 1.f), float(street.lanes) * 2.5f});
        road.transform().SetLocalEuler({0, 0, std::atan2(along.y, along.x) * kRadToDeg});
    }
}

// A box of no size in a corner of `at`: its position is that corner's, and it moves along with its
// parent.
Object& Marker(const Component& at, std::string name, Vec2 corner) {
    Object& marker = at.object().Child(std::move(name));
    Floating(Box(marker)).Pin(corner, {0, 0}, {0, 0});
    return marker;
}

void BuildPlotPrefab(UIMapOld& map) {
    map.plotPrefab = Template("SiteMarker", [](Object& root) {
        Floating(Box(root)).Pin(anchor::kCenter, {0, 0}, {kMarker, kMarker});
        root.Add<Touchable>();
        Image& dot = root.Add<Image>(Sprite::Disc(), kWhite);
        dot.takesPointers = true;
        auto& plot = root.Add<UIMapPlot>();
        Image& tip = Panel({root, "Tooltip"});
        // Lifted by the marker's own height, so that the tooltip stands above the dot instead of
        // covering it. The width is fixed at 260, and the height of 0 is only a start, for the
        // content sets it.
        Floating(tip.rect()).Pin(anchor::kBottom, {0, kMarker}, {260, 0}).FitContent(false, true);
        VerticalLayout& column = Column(tip, kXs, Insets::All(kS));
        plot.tooltip = tip.object();
        plot.plotName = Value({column, "Name"}, OneLine(kStrong));
        plot.plotShortDescription = Value({column, "Size"}, OneLine(kBody));
        plot.plotIcon = Icon({column, "Icon"}, "map-marker", 20);
        UIButtonData& buy = PriceButton({column, "Buy"}, "BUY");
        plot.buyButton = buy.button();
        // The buy component writes to the price label that PriceButton has already made, so the
        // button must exist first.
        buy.object().Add<UIBuyButton>().price = buy.price;
        plot.infoButton = TextButton({column, "Info"}, "WORKSHOP_DETAILS");
        plot.infoButtonIcon = Icon({*plot.infoButton, "Picture"}, "information", 20);
        plot.projectButton = TextButton({column, "Projects"}, "WORKSHOP_PROJECTS");
        plot.sellButton = TextButton({column, "Sell"}, "WORKSHOP_SELL");
        plot.trackingButton = Icon({column, "Tracking"}, "crosshairs", 20).object();
        // Both state pictures are children of the tracking icon, so hiding that icon hides them
        // too.
        plot.trackingIconOn = Icon({*plot.trackingButton, "On"}, "crosshairs-gps", 20, kAccent).object();
        plot.trackingIconOff = Icon({*plot.trackingButton, "Off"}, "crosshairs", 20).object();
        plot.ownedColor = kAccent;
    });
}

void BuildListPrefabs(UIMapOld& map) {
    map.mapItemPrefab = Template("ListItem", [](Object& root) {
        HorizontalLayout& line = ListRowFrame(root, kRowHeight);
        auto& item = root.Add<UIMapItem>();
        item.itemIcon = Icon({line, "Icon"}, "truck", 24);
        item.itemName = Cell(line, "Name");
    });
    map.trackableProjectPrefab = Template("TrackableItem", [](Object& root) {
        HorizontalLayout& line = ListRowFrame(root, kRowHeight);
        auto& item = root.Add<UIMapTrackableProject>();
        item.itemIcon = Icon({line, "Icon"}, "home", 24);
        item.itemName = Cell(line, "Name");
        item.trackingIconOn = Icon({line, "Tracked"}, "crosshairs-gps", 24, kAccent).object();
        item.trackingIconOff = Icon({line, "NotTracked"}, "crosshairs", 24).object();
        // The button is on the root, so the whole row can be pressed, not just an icon in it.
        root.Add<UIButton>().onClick.authored.Add(&item, &UIMapTrackableProject::SelectProject);
    });
    map.mapIconPrefab = Template("MapIcon", [](Object& root) {
        Floating(Box(root)).Pin(anchor::kCenter, {0, 0}, {kIcon, kIcon});
        root.Add<Image>(Sprite::Disc(), kInk);
    });
}

void BuildSideLists(UIMapOld& map, const Component& side) {
    VerticalLayout& column = Column(Cover({side, "Column"}), kS, Insets::All(kM));
    HorizontalLayout& tabs = Row({column, "Tabs"}, kS, {.right = kTouchSize + kS}); // Clear of the close button.
    // Each word serves twice, as the end of the text's key and as the type given to ShowItems, so
    // its lower case matters in both. The closure keeps a string of its own.
    for (const char* tab : {"projects", "vehicles", "other"})
        TextButton({tabs, tab}, "WORKSHOP_LIST_" + std::string(tab))
            .onClick.authored.Add(&map, [&map, type = std::string(tab)] { map.ShowItems(type); });
    // The three lists fill the same room, one over another, rather than standing side by side.
    WidgetRect& lists = Grow(Box({column, "Lists"}));
    map.trackableProjectsParent = Rows(lists);
    map.vehiclesParent = Rows(Cover({lists, "Vehicles"}));
    map.otherParent = Rows(Cover({lists, "Other"}));
}

} // namespace

void BuildOlderPanels(Object& ui) {
    BuildCompanyPanel(ui);
    BuildTemplatePanel(ui);
    BuildShopPanel(ui);
    BuildControlsPanel(ui);
}

UIMapOld& BuildOlderMap(Object& ui) {
    Object& holder = ui.Child("MapOldPanel");
    Cover(holder);
    Image& card = Panel({holder, "Page"});
    // Right of the cheats, which stay at hand.
    Cover(card, {kCheatsRoom, kL, kL, kL});
    auto& map = holder.Add<UIMapOld>();
    map.scriptName = "MapOld";
    HorizontalLayout& row = Row(Cover({card, "Row"}, Insets::All(kM)), kM);

    // The picture, in a view that scrolls and zooms.
    Object& viewObject = row.object().Child("Picture");
    Grow(Box(viewObject));
    viewObject.Add<Touchable>();
    viewObject.Add<ClipRect>();
    auto& view = viewObject.Add<ScrollView>();
    view.horizontal = view.vertical = true;
    view.content = Box({view, "Content"}).Pin(anchor::kCenter, {0, 0}, {kPicture, kPicture});
    Panel({*view.content, "Ground"}, kMapGround, 0).rect().Fill();
    // Picture units for each metre of the world, taken from the world's width alone. The picture
    // is square, so the same figure serves x and z: a world twice as wide as the picture gives
    // 0.5.
    const float scale = kPicture / map.mapWorldSize.x;
    const town::Layout& layout = town::Layout::Get();
    // The same point at which BuildWorkshop places CenterOfTheMap. Roads are drawn relative to it,
    // so if only one of the two moved, the roads would no longer share the map's centre.
    const Vec2 middle = layout.playable.center();
    DrawRoads(view.content->object(), {middle.x, 0, middle.y}, scale);
    map.plotsParent = Cover({*view.content, "Sites"}).object();
    map.scrollRect = view;
    map.playerArrow = Icon({*view.content, "Arrow"}, "navigation", 22, kAccent).rect();
    map.trackingSign = Icon({*view.content, "Tracking"}, "crosshairs-gps", 26, kAccent).object();
    map.destinationSign = Icon({*view.content, "Destination"}, "flag", 22, kAccent).rect();

    Object& pivot = viewObject.Child("ZoomPivot"); // Beside the content, which hangs from it while it scales.
    auto& zoom = viewObject.Add<ScrollViewZoom>();
    zoom.toCompare = view.rect();
    zoom.objectToScale = pivot;
    zoom.maxScale = 2;
    // Two pairs of opposite corners for the zoom: the first pair hangs from the content and moves
    // with it, the second belongs to the view and stays with its frame.
    zoom.contentDownLeft = Marker(*view.content, "DownLeft", anchor::kBottomLeft);
    zoom.contentUpRight = Marker(*view.content, "UpRight", anchor::kTopRight);
    zoom.scrollRectDownLeft = Marker(view, "DownLeft", anchor::kBottomLeft);
    zoom.scrollRectUpRight = Marker(view, "UpRight", anchor::kTopRight);

    Image& side = Panel({row, "Lists"}, kCard);
    // The lists keep this width, and the picture, which grows, takes the rest of the row.
    side.rect().SetWidth(440);
    BuildSideLists(map, side);
    BuildPlotPrefab(map);
    BuildListPrefabs(map);
    UIButton& close = IconButton({side, "Close"}, "close");
    // Floating, so the row of tabs does not make room by itself. The button reaches kM +
    // kTouchSize in from the right edge; the tabs end kM + kTouchSize + kS in, which leaves a gap
    // of kS.
    Floating(close.rect()).Pin(anchor::kTopRight, {-kM, -kM}, {kTouchSize, kTouchSize});
    close.onClick.authored.Add(&map, [&map] { map.Close(); });
    card.object().SetActive(false);
    return map;
}

} // namespace bw::workshop
