/*
 * Builds the widgets of one store, delivery or crane row on a given root object and hands them to
 * the row component it adds there. A builder sets the root's height, lays a card or a toggle
 * across it, fills a horizontal line from left to right and stores references in the component's
 * fields. store_screens.cpp passes these builders to `Template`, once for each kind of row in its
 * lists. Player input goes the other way: arrows, fields, sliders and toggles call methods of the
 * component. Shared helpers leave objects named "Line" and "Line/Text" that builders find again by
 * path, so those names must stay in step.
 */
#include "content/screens/store/store_rows.h"

#include "content/screens/kit/basics.h"
#include "content/screens/kit/controls.h"
#include "engine/widgets/controls/input_field.h"
#include "engine/widgets/controls/slider.h"
#include "engine/widgets/controls/toggle.h"
#include "game/ui/store/ui_delivery_crane.h"
#include "game/ui/store/ui_delivery_place.h"
#include "game/ui/store/ui_product_item.h"
#include "game/ui/store/ui_store.h"
#include "game/ui/widgets/row_parts.h"
#include "game/ui/widgets/ui_button.h"

namespace bw::screens {
namespace {

using namespace theme;

constexpr float kSideRowHeight = 64;
constexpr float kBuyRowHeight = 152;
constexpr float kStackRowHeight = 104;
constexpr float kPlaceRowHeight = 88;
constexpr float kPictureSide = 88;
constexpr float kSmallPictureSide = 56;
constexpr float kAmountFieldWidth = 104;
constexpr float kShareFieldWidth = 88;
constexpr float kPriceColumnWidth = 208;
constexpr float kStackButtonWidth = 248;
// Shared by the site's text and the warehouse's empty box, so that the fields before them line up
// in one list.
constexpr float kNeedWidth = 64;

/// A price button that the store's rows fill in: the kit's button with the store's own price holder.
Button& BuyButton(Slot slot, std::string term, Look look = Look::Primary) {
    // The store's component goes on the same object as the kit's button and takes over its price
    // and label, while callers get the button itself to size or wire.
    UIButtonData& data = PriceButton(slot, std::move(term), look);
    auto& buy = data.object().Add<UIBuyButton>();
    buy.price = data.price;
    buy.label = data.label;
    return *data.button();
}

/// Held arrows and the typed amount between them.
struct Stepper {
    // References to widgets that the row's object tree holds, so a Stepper can be copied or
    // dropped once the row is wired.
    UIButton& minus;
    InputField& field;
    UIButton& plus;
};

Stepper AmountStepper(Slot slot, float fieldWidth) {
    HorizontalLayout& row = Row(slot, kXs);
    UIButton& minus = IconButton({row, "Minus"}, "minus");
    InputField& field = TextField({row, "Amount"});
    field.digitsOnly = true;
    // Nine digits reach at most 999,999,999, which still fits a signed 32-bit integer
    // (2,147,483,647); a tenth digit might not.
    field.characterLimit = 9;
    field.rect().SetSize({fieldWidth, kTouchSize});
    UIButton& plus = IconButton({row, "Plus"}, "plus");
    return {minus, field, plus};
}

// Needs no common base class: a row type fits if it has Increment, Decrement, ArrowUp and
// ValueChanged. The buy row and both delivery place rows are wired this way.
template <class RowComponent>
void WireArrows(const Stepper& stepper, RowComponent& row) {
    // Press and release are wired apart, rather than as one click, so that the row knows how long
    // an arrow is held. Both arrows end in the same ArrowUp.
    stepper.minus.onPress.Add(&row, &RowComponent::Decrement);
    stepper.minus.onRelease.Add(&row, &RowComponent::ArrowUp);
    stepper.plus.onPress.Add(&row, &RowComponent::Increment);
    stepper.plus.onRelease.Add(&row, &RowComponent::ArrowUp);
    // The typed text is dropped here, so ValueChanged has to read it from the row's amountInput;
    // set that field as well as calling this.
    stepper.field.onEndEdit.authored.Add(&row, [&row](const std::string&) { row.ValueChanged(); });
}

// Sizes the root itself and returns the line inside it, to which callers add their parts in order
// from the left. The site and warehouse builders look this line up again as "Line".
HorizontalLayout& CardLine(Object& root, float height) {
    Slot slot(root);
    slot.rect().SetHeight(height);
    Panel(Cover({root, "Background"}), kCard);
    HorizontalLayout& line = Row(Cover({root, "Line"}), kM, Insets::Symmetric(kM, kS));
    line.alignment = anchor::kLeft;
    return line;
}

/// A picture in a frame, over a plain crate that shows while the thing has no picture of its own.
Image& FramedPicture(Slot slot, float side, std::string_view standIn = "package-variant-closed") {
    Image& frame = Panel(slot, kControl, kControlRadius);
    frame.rect().SetSize({side, side});
    Icon({frame, "StandIn"}, standIn, side / 2, kMutedInk);
    return Picture({frame, "Picture"}, nullptr, {side - kS, side - kS});
}

} // namespace

// The whole card is the toggle. The group that ties the rows together sits on the list's content,
// in BuildStore.
void BuildStoreSideRow(Object& root) {
    Slot slot(root);
    slot.rect().SetHeight(kSideRowHeight);
    UIToggle& toggle = ToggleCard(slot);
    auto& row = root.Add<UIStoreLeftItem>();
    row.toggleButton = toggle;
    HorizontalLayout& line = Row(Cover({root, "Line"}), kS, Insets::Symmetric(kS, kXs));
    line.alignment = anchor::kLeft;
    row.storeIcon = Picture({line, "Icon"}, nullptr, {kIconSize + kS, kIconSize + kS});
    row.storeName = Grow(Value({line, "Name"}, OneLine(kStrong)));
    // Only the player's choice tells the panel: the panel itself switches rows when it is built.
    toggle.onClick.Add(&row, [&row] {
        // Clicking can also leave the toggle off, and then there is no store to report.
        if (row.toggleButton->isOn()) row.Click();
    });
}

void BuildBuyRow(Object& root) {
    auto& row = root.Add<UIProductItem>();
    HorizontalLayout& line = CardLine(root, kBuyRowHeight);
    row.productIcon = FramedPicture({line, "Frame"}, kPictureSide);

    VerticalLayout& text = Grow(Column({line, "Text"}, kXs));
    row.productName = Value({text, "Name"}, OneLine(kHeading));
    row.maxAmount = Value({text, "Required"}, OneLine(kCaption), kAccent);
    HorizontalLayout& ways = Row({text, "Ways"}, kS);
    ways.rect().SetHeight(kTouchSize);
    // One group for both toggles makes pickup and delivery exclude each other.
    Ref<ToggleGroup> group = ways.object().Add<ToggleGroup>();
    row.deliveryOptions = ways.object();
    row.togglePickup = Grow(Choice({ways, "Pickup"}, "PICKUP", group));
    row.toggleDelivery = Grow(Choice({ways, "Delivery"}, "DELIVERY", group));
    // Listening to one toggle is enough: choosing pickup turns delivery off, which is a change of
    // this toggle too. A second listener on pickup would report the same switch twice.
    row.toggleDelivery->onValueChanged.authored.Add(&row, [&row](bool) { row.ToggleChanged(); });
    HorizontalLayout& pickupBox = Row({text, "PickupPlace"}, kS);
    pickupBox.rect().SetHeight(kTouchSize);
    Icon({pickupBox, "Icon"}, "map-marker", kIconSize, kAccent);
    row.deliveryPlaceMapName = Grow(Value({pickupBox, "Store"}, OneLine(kStrong)));
    // The component gets the whole box, so that the icon and the store's name can be shown or
    // hidden together.
    row.deliveryPlace = pickupBox.object();
    row.deliveryPlaceName = Value({text, "PickupAt"}, OneLine(kCaption), kMutedInk);

    VerticalLayout& amount = Column({line, "AmountColumn"}, kS);
    const Stepper stepper = AmountStepper({amount, "Stepper"}, kAmountFieldWidth);
    row.leftArrow = stepper.minus;
    row.rightArrow = stepper.plus;
    row.amountInput = stepper.field;
    WireArrows(stepper, row);
    row.units = Value({amount, "Units"}, Centered(OneLine(kCaption)), kMutedInk);
    row.slider = SliderBar({amount, "Slider"});
    // The amount can change through the arrows, the typed field or the slider, and each has its
    // own method on the row. The slider's value is not passed on, so the row reads it from
    // `slider`.
    row.slider->onValueChanged.authored.Add(&row, [&row](float) { row.SliderChanged(); });

    VerticalLayout& buy = Column({line, "BuyColumn"}, kS);
    // A fixed width keeps the buy buttons of all rows in one column, however long a price is; the
    // text column takes up the difference.
    buy.rect().SetWidth(kPriceColumnWidth);
    row.buyButton = BuyButton({buy, "Buy"}, "BUY");
    row.buyButton->onClick.authored.Add(&row, &UIProductItem::BuyProduct);
    HorizontalLayout& cost = Row({buy, "DeliveryCost"}, kXs);
    Grow(Label({cost, "Label"}, "DELIVERY_COST", OneLine(kCaption), kMutedInk));
    row.deliveryPrice = CoinAmount({cost, "Price"}, OneLine(kCaption), kAccent);
}

// Builds on the same card as a product on sale, but the amount is plain text here, with no
// stepper. The two buttons are handed to the component without a click listener.
void BuildStackRow(Object& root) {
    auto& row = root.Add<UIUserProductItem>();
    HorizontalLayout& line = CardLine(root, kStackRowHeight);
    row.productIcon = FramedPicture({line, "Frame"}, kSmallPictureSide + kM);
    VerticalLayout& text = Grow(Column({line, "Text"}, kXs));
    row.productName = Value({text, "Name"}, OneLine(kHeading));
    HorizontalLayout& amount = Row({text, "Amount"}, kXs);
    row.amount = Value({amount, "Value"}, OneLine(kStrong));
    row.units = Grow(Value({amount, "Units"}, OneLine(kBody), kMutedInk));
    row.deliveryPlaceName = Value({text, "Place"}, OneLine(kCaption), kMutedInk);
    row.deliveryButton = BuyButton({line, "Deliver"}, "DELIVER", Look::Secondary);
    // Both buttons have this width, so together they take 496 of the line before gaps, and the
    // growing text column gets what is left.
    row.deliveryButton->rect().SetWidth(kStackButtonWidth);
    row.sellButton = BuyButton({line, "Sell"}, "SELL", Look::Secondary);
    row.sellButton->rect().SetWidth(kStackButtonWidth);
}

namespace {

// The part that sites and the warehouse have in common. The row type must have these fields and
// the four methods that WireArrows names. It ends with the stepper, so whatever a caller adds to
// "Line" afterwards stands to the right of the amount field.
template <class RowComponent>
RowComponent& PlaceRow(Object& root) {
    auto& row = root.Add<RowComponent>();
    HorizontalLayout& line = CardLine(root, kPlaceRowHeight);
    row.placeIcon = FramedPicture({line, "Frame"}, kSmallPictureSide, "home-modern");
    VerticalLayout& text = Grow(Column({line, "Text"}, 0));
    row.placeName = Value({text, "Name"}, OneLine(kStrong));
    row.placeDescription = Value({text, "Description"}, OneLine(kCaption), kMutedInk);
    UIButton& map = IconButton({line, "Map"}, "map-marker", Look::Quiet);
    // The component sits on the map button's own object, and that object, not the button, is what
    // the row keeps.
    map.object().Add<UIDeliveryPlaceMap>();
    row.deliveryPlaceMap = map.object();
    const Stepper stepper = AmountStepper({line, "Stepper"}, kShareFieldWidth);
    row.amountInput = stepper.field;
    WireArrows(stepper, row);
    return row;
}

} // namespace

void BuildDeliverySiteRow(Object& root) {
    auto& row = PlaceRow<UIDeliveryPlaceItem>(root);
    // The result of Find is used unchecked: it relies on PlaceRow having just made "Line" through
    // CardLine.
    row.maxAmount = Value({*root.Find("Line"), "Need"}, OneLine(kStrong), kMutedInk);
    row.maxAmount->rect().SetWidth(kNeedWidth);
}

void BuildDeliveryWarehouseRow(Object& root) {
    auto& row = PlaceRow<UIDeliveryPlaceWarehouse>(root);
    row.warehouseIcon = Sprite::Icon("package-variant-closed");
    // The warehouse needs no room beside its field, but keeps the sites' column of fields.
    Box({*root.Find("Line"), "Need"}).SetWidth(kNeedWidth);
}

namespace {

// Makes everything but the texts. The "Text" column stays empty, because a site's texts are values
// to fill in later while the base's are fixed terms; both callers find it as "Line/Text".
UIDeliveryCraneItem& CraneRow(Object& root) {
    Slot slot(root);
    slot.rect().SetHeight(kPlaceRowHeight);
    UIToggle& toggle = ToggleCard(slot);
    auto& row = root.Add<UIDeliveryCraneItem>();
    row.toggleButton = toggle;
    HorizontalLayout& line = Row(Cover({root, "Line"}), kM, Insets::Symmetric(kM, kS));
    line.alignment = anchor::kLeft;
    row.placeIcon = FramedPicture({line, "Frame"}, kSmallPictureSide, "home-modern");
    Grow(Column({line, "Text"}, 0));
    return row;
}

} // namespace

void BuildCraneSiteRow(Object& root) {
    UIDeliveryCraneItem& row = CraneRow(root);
    Object& text = *root.Find("Line/Text");
    row.placeName = Value({text, "Name"}, OneLine(kStrong));
    row.placeDescription = Value({text, "Description"}, OneLine(kCaption), kMutedInk);
}

void BuildCraneBaseRow(Object& root) {
    UIDeliveryCraneItem& row = CraneRow(root);
    Object& text = *root.Find("Line/Text");
    // Labels with terms, where the site row has Values: the base's name and description are the
    // same in every game.
    row.placeName = Label({text, "Name"}, "BASE", OneLine(kStrong));
    row.placeDescription = Label({text, "Description"}, "BASE_CRANE_PLACE", OneLine(kCaption), kMutedInk);
    row.placeIcon->sprite = Sprite::Icon("home-modern");
}

} // namespace bw::screens
