// The row templates of the map's list: a card that folds its details out while it is selected.
#include "content/screens/map/map_screen.h"

#include "content/screens/kit/controls.h"
#include "engine/animation/animator.h"
#include "engine/scene/resources.h"
#include "game/hud/map/rows/map_item_contract.h"
#include "game/hud/map/rows/map_item_lot.h"
#include "game/hud/map/rows/map_item_places.h"
#include "game/hud/map/rows/map_item_vehicle.h"
#include "game/hud/map/ui_map.h"

namespace bw::screens {
namespace {

using namespace theme;

// The folded height less the headline's 56, split over both edges: (80 - 56) / 2 = 12.
constexpr float kRowPadding = (MapItem::kCollapsedHeight - kTouchSize) / 2; ///< So that a folded row is 80 high.
constexpr float kRowIconSize = 40;
constexpr float kFoldSeconds = 0.25f;

/// "IsVisible" folds the details out and in, and writes how far into `animationValue`. The details keep their full
/// height all the while, and the card cuts them off: squeezed, their text would slide under their buttons.
void AnimateFolding(MapItem& row, VerticalLayout& details) {
    auto& animator = row.object().Add<Animator>();
    animator.unscaledTime = true;
    row.object().Add<ClipRect>();
    auto& height = details.object().GetOrAdd<LayoutElement>();
    // Every state goes through this one step, so the share, the active flag and the height stay in
    // agreement. It holds references, so the row, its details and their layout element must live
    // as long as the animator; all of them sit under the row's object.
    const auto fold = [&row, &details, &height](float share) {
        row.animationValue = share;
        // Exactly 0 switches the details off, so the buttons of a folded row are out of reach; any
        // larger share switches them on.
        details.object().SetActive(share > 0);
        // Measured at each step rather than once, because the row builders add their lines to the
        // details after this function has run.
        height.SetPreferredHeight(details.PreferredExtent(1));
    };
    // Three states carry the fold. "Opening" has no exit at its end, so it is also where an open
    // row rests until "IsVisible" turns false, while "Closing" hands over to "Folded" once it has
    // run.
    animator.AddState("Folded").clip.Drive([fold](float) { fold(0); });
    animator.State("Folded").To("Opening").If("IsVisible");
    AnimatorState& opening = animator.AddState("Opening", kFoldSeconds);
    opening.clip.Drive(fold);
    opening.To("Closing").If("IsVisible", false);
    AnimatorState& closing = animator.AddState("Closing", kFoldSeconds);
    closing.clip.Drive([fold](float t) { fold(1 - t); });
    closing.To("Opening").If("IsVisible");
    closing.To("Folded").AtEnd();
}

/// The card, its headline of icon, name and tracking button, and its details block with the description.
template <class Row>
Row& RowFrame(Object& root, bool tracked, std::string_view iconName) {
    Slot card(root);
    UIToggle& toggle = ToggleCard(card);
    card.object().GetOrAdd<LayoutElement>().SetPreferredHeight(MapItem::kCollapsedHeight);
    Column(card, kS, Insets::All(kRowPadding));
    Row& row = root.Add<Row>();
    row.toggle = toggle;
    toggle.onValueChanged.authored.Add(&row, [&row] { row.StateChanged(); });

    // Qualified, because the template parameter `Row` hides the kit function of that name in here.
    HorizontalLayout& headline = screens::Row({root, "Headline"}, kM);
    headline.rect().SetHeight(kTouchSize);
    row.icon = Picture({headline, "Icon"}, Sprite::Icon(iconName), {kRowIconSize, kRowIconSize}, kInk);
    // Kept to one line, since a wrapped name would outgrow the headline's fixed height.
    row.headerText = Grow(Value({headline, "Name"}, OneLine(kStrong)));
    // Both fields refer to the one text, so a write through either changes the same headline.
    row.label = row.headerText;
    if (tracked) {
        // `tracked` is known only at run time, so the check of the type keeps this assignment from
        // being compiled for rows that do not derive from `MapSiteItem` and need not have the
        // field. For such a row, passing true adds no button.
        if constexpr (std::is_base_of_v<MapSiteItem, Row>)
            row.trackingButton = IconButton({headline, "TrackingButton"}, "crosshairs-gps", Look::Quiet);
    }

    VerticalLayout& details = Column({root, "Details"}, kS);
    row.detailsContainer = details.rect();
    row.descriptionText = Value({details, "Description"}, kBody, kMutedInk);
    AnimateFolding(row, details);
    return row;
}

// Adds the buttons at the end of the details, so a builder calls it after its other lines, as the
// contract row does with its figures. The row must come from `RowFrame`, which sets the container.
HorizontalLayout& Actions(const MapItem& row) { return screens::Row({*row.detailsContainer, "Actions"}, kS); }

void BuildLotRow(Object& root) {
    MapItemLot& row = RowFrame<MapItemLot>(root, true, "map-marker");
    HorizontalLayout& actions = Actions(row);
    row.buyLotButton = PriceButton({actions, "Buy"}, "MAP_BUY_LOT");
    row.chooseProjectButton = TextButton({actions, "ChooseProject"}, "MAP_CHOOSE_PROJECT", Look::Primary);
    row.detailsButton = PriceButton({actions, "Details"}, "MAP_LOT_DETAILS", Look::Secondary);
    row.sellLotButton = PriceButton({actions, "Sell"}, "MAP_SELL_LOT", Look::Danger);
    row.sellLotAndBuildingButton = PriceButton({actions, "SellWithBuilding"}, "MAP_SELL_LOT", Look::Danger);
    // The name's parent is the headline, so the lock joins that line and can be seen while the
    // details are folded away.
    row.lockedIcon = Icon({*row.headerText->object().parent(), "Locked"}, "lock", 24, kMutedInk).object().Hidden();
    row.finishedBuilding = Label({actions, "Finished"}, "MAP_BUILDING_FINISHED", kStrong, kGood).object().Hidden();
    row.alreadyBuildIcon = Icon({*row.headerText->object().parent(), "Built"}, "check-circle", 24, kGood).object();
}

void BuildContractRow(Object& root) {
    MapItemContract& row = RowFrame<MapItemContract>(root, true, "flag");
    HorizontalLayout& figures = screens::Row({*row.detailsContainer, "Figures"}, kM);
    Label({figures, "ProfitLabel"}, "MAP_PROFIT", kCaption, kMutedInk);
    row.profit = CoinAmount({figures, "Profit"}, kStrong);
    Label({figures, "ProgressLabel"}, "MAP_PROGRESS", kCaption, kMutedInk);
    row.progressValue = Value({figures, "Progress"}, kStrong);
    HorizontalLayout& actions = Actions(row);
    row.takeJobButton = TextButton({actions, "TakeJob"}, "MAP_TAKE_JOB", Look::Primary);
    row.alreadyBuildIcon = Icon({*row.headerText->object().parent(), "Built"}, "check-circle", 24, kGood).object();
}

void BuildVehicleRow(Object& root) {
    MapItemVehicle& row = RowFrame<MapItemVehicle>(root, false, "truck");
    row.fuelContainer = Box({*row.detailsContainer, "Fuel"}).object();
    HorizontalLayout& cargo = screens::Row({*row.detailsContainer, "Cargo"}, kM);
    row.cargoContainer = cargo.object();
    row.detailsInfo = cargo.object().GetOrAdd<LayoutElement>();
    Label({cargo, "CargoLabel"}, "MAP_CARGO", kCaption, kMutedInk);
    row.cargoValue = Value({cargo, "CargoValue"}, kStrong);
    row.enterButton = TextButton({Actions(row), "Enter"}, {}, Look::Primary, "steering");
    // The row needs the text inside the button, which is reached by its child's name, so this
    // depends on `TextButton` calling that child "Label".
    row.enterButtonLabel = row.enterButton->object().Find("Label")->Get<Text>();
}

void BuildStoreRow(Object& root) {
    MapItemStore& row = RowFrame<MapItemStore>(root, false, "store");
    row.amountContainer = Box({*row.detailsContainer, "Amount"}).object();
    row.goToStoreButton = TextButton({Actions(row), "Open"}, "MAP_OPEN_STORE", Look::Primary, "store");
}

/// A row with nothing to do but show where its icon is.
template <class Row>
Template::Builder PlainRow(std::string_view iconName) {
    // The name is captured as a view and read when the builder runs, after this function has
    // returned, so pass only text that lives on, such as a literal.
    return [iconName](Object& root) { RowFrame<Row>(root, false, iconName); };
}

/// The HUD is built anew each time the player enters the town, and its row templates are registered the first time.
Template RowTemplate(std::string_view path, Template::Builder build) {
    // The path is the identity: once it is known, the builder handed in is dropped. Two kinds of
    // row must not share a path, or the second would get the first one's layout.
    if (Template known = Resources::LoadTemplate(path)) return known;
    return Resources::AddTemplate(path, std::move(build));
}

} // namespace

void MapRowTemplates(UIMap& map) {
    map.lotItem = RowTemplate("Map/Rows/Lot", BuildLotRow);
    map.contractItem = RowTemplate("Map/Rows/Contract", BuildContractRow);
    map.vehicleItem = RowTemplate("Map/Rows/Vehicle", BuildVehicleRow);
    map.storeItem = RowTemplate("Map/Rows/Store", BuildStoreRow);
    map.baseItem = RowTemplate("Map/Rows/Base", PlainRow<MapItemBase>("home"));
    map.productItem = RowTemplate("Map/Rows/Product", PlainRow<MapItemProduct>("package-variant"));
    map.snappableItem = RowTemplate("Map/Rows/Snappable", PlainRow<MapItemSnappable>("package-variant"));
}

} // namespace bw::screens
