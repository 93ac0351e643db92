/*
 * Builds the store page with its delivery dialog, the tower crane's dialog and the purchase
 * notice, all under a given canvas. Each builder lays out widgets, adds the game component that
 * runs them and fills its fields with the widgets, list containers and row templates it works
 * with. The rows come from store_rows.cpp through `Template`, and the component puts them into the
 * containers. The store page and both dialogs are switched off as the last step, once everything
 * in them is wired, and wait for other code to show them.
 */
#include "content/screens/store/store_screens.h"

#include "content/screens/kit/basics.h"
#include "content/screens/kit/controls.h"
#include "content/screens/kit/frames.h"
#include "content/screens/store/store_rows.h"
#include "engine/scene/resources.h"
#include "engine/widgets/controls/scroll_view.h"
#include "engine/widgets/controls/toggle.h"
#include "game/construction/catalogue/product.h"
#include "game/ui/frame/screen_manager.h"
#include "game/ui/store/ui_delivery_crane.h"
#include "game/ui/store/ui_delivery_place.h"
#include "game/ui/store/ui_purchase_confirm.h"
#include "game/ui/store/ui_store.h"
#include "game/ui/widgets/row_parts.h"
#include "game/ui/widgets/ui_button.h"

namespace bw::screens {
namespace {

using namespace theme;

constexpr float kSideColumnWidth = 272;
constexpr float kDeliveryWidth = 760;
// Height of the scrolling list in both delivery dialogs; longer lists scroll instead of stretching
// the card.
constexpr float kPlacesHeight = 300;
constexpr float kCraneWidth = 620;
constexpr float kNoticeWidth = 420;
constexpr float kTooltipWidth = 220;

/// The product, the stack's amount and the places to share it among, over the store's lists.
UIDeliveryPlace& BuildDeliveryPanel(Object& page) {
    // The dialog is a child of the store's page, so it can't stay on the screen once the page is
    // hidden.
    const Dialog dialog = DialogFrame({page, "Delivery"}, kDeliveryWidth);
    auto& panel = dialog.root.Add<UIDeliveryPlace>();
    Label({dialog.card, "Title"}, "DELIVER_TO", OneLine(kTitle));
    HorizontalLayout& product = Row({dialog.card, "Product"}, kM);
    panel.productIcon = Picture({product, "Icon"}, nullptr, {kTouchSize, kTouchSize});
    panel.productName = Grow(Value({product, "Name"}, OneLine(kHeading)));
    panel.totalAmount = Value({product, "Total"}, OneLine(kHeading), kAccent);

    ScrollView& places = ScrollList({dialog.card, "Places"}, kS);
    places.rect().SetHeight(kPlacesHeight);
    // Rows belong in the scroll view's content, not in the view itself, or they would not scroll.
    panel.deliveryPlacesList = places.content->object();
    panel.deliveryPlaceItem = Template("SiteRow", BuildDeliverySiteRow);
    panel.deliveryPlaceWarehouse = Template("WarehouseRow", BuildDeliveryWarehouseRow);

    // One tooltip serves the whole panel. It hangs on the dialog's root and floats, so the card's
    // column neither moves it nor makes room for it.
    Image& tooltip = Panel({dialog.root, "Tooltip"}, kControl, kControlRadius);
    Floating(tooltip.rect()).SetSize({kTooltipWidth, kTouchSize});
    Label(Cover({tooltip, "Text"}, Insets::Symmetric(kS, kXs)), "SEE_ON_MAP", Centered(kCaption));
    panel.deliveryTooltip = tooltip.object().Add<UIDeliveryPlaceTooltip>();

    HorizontalLayout& buttons = Row({dialog.card, "Buttons"}, kM);
    Grow(TextButton({buttons, "Cancel"}, "CANCEL")).onClick.authored.Add(&panel, &UIDeliveryPlace::Close);
    UIButtonData& confirm = PriceButton({buttons, "Confirm"}, "CONFIRM_DELIVERY");
    Grow(confirm.button()->rect());
    // The same binding as the rows' buy buttons: the store's component must get the kit's price
    // and label to be able to fill them in.
    auto& buy = confirm.object().Add<UIBuyButton>();
    buy.price = confirm.price;
    buy.label = confirm.label;
    panel.confirmButton = confirm.button();
    dialog.root.SetActive(false);
    return panel;
}

} // namespace

UIStore& BuildStore(Object& canvas, Ref<StoresList> stores) {
    const Page page = FullPage({canvas, "Store"}, "STORE");
    GoesBack(page.back);
    auto& store = page.root.Add<UIStore>();
    store.storesList = stores;
    HorizontalLayout& body = Row(Cover({page.body, "Columns"}), kL);
    ScrollView& side = ScrollList({body, "Stores"}, kS);
    side.rect().SetWidth(kSideColumnWidth);
    store.storesListContainer = side.content->object();
    // The group sits on the object that holds the rows, so that one store at a time is the chosen
    // one.
    side.content->object().Add<ToggleGroup>();
    store.storeItem = Template("StoreRow", BuildStoreSideRow);

    ScrollView& list = Grow(ScrollList({body, "Products"}, kS));
    // The viewport is the scroll view's own object and the container is its content; the two are
    // not interchangeable.
    store.productsViewPort = list.object();
    store.productsListContainer = list.content->object();
    // Products on sale and the company's stacks use different templates but share the one list
    // container.
    store.productItem = Template("BuyRow", BuildBuyRow);
    store.userProductItem = Template("StackRow", BuildStackRow);

    // Goes on the page's root rather than its body, so that it lies over both columns instead of
    // being laid out beside them.
    store.deliveryPlace = BuildDeliveryPanel(page.root);
    AnimateOpening(page.root);
    page.root.SetActive(false);
    return store;
}

UIStore& BuildHudStore(Object& canvas) {
    UIStore& store = BuildStore(canvas, Resources::Load<StoresList>(StoresList::kPath));
    // The HUD has one panel manager, which other panels of the HUD may have made already.
    const Ref<Object> found = canvas.Find("Managers");
    Object& managers = found ? *found : canvas.Child("Managers");
    // GetOrAdd keeps a manager that another panel has made, together with its panels. The entry is
    // appended without a check for duplicates, so a second call on the same canvas would list
    // "Store" twice.
    managers.GetOrAdd<ScreenManager>().panels.push_back({"Store", store});
    return store;
}

UIDeliveryCrane& BuildCraneDelivery(Object& canvas) {
    const Dialog dialog = DialogFrame({canvas, "CraneDelivery"}, kCraneWidth);
    auto& panel = dialog.root.Add<UIDeliveryCrane>();
    Label({dialog.card, "Title"}, "CRANE_DELIVERY", OneLine(kTitle));
    ScrollView& places = ScrollList({dialog.card, "Places"}, kS);
    places.rect().SetHeight(kPlacesHeight);
    panel.scrollRect = places;
    panel.deliveryPlacesList = places.content->object();
    // The crane goes to one place, so the rows' toggles need a group; the panel keeps it beside
    // the list.
    panel.toggleGroup = places.content->object().Add<ToggleGroup>();
    // Both templates carry the same component, UIDeliveryCraneItem, and differ just in their texts
    // and picture.
    panel.deliveryPlaceItem = Template("SiteRow", BuildCraneSiteRow);
    panel.deliveryPlaceWarehouse = Template("BaseRow", BuildCraneBaseRow);
    HorizontalLayout& cost = Row({dialog.card, "Cost"}, kS);
    Grow(Label({cost, "Label"}, "DELIVERY_COST", OneLine(kBody), kMutedInk));
    panel.deliveryCost = CoinAmount({cost, "Price"}, OneLine(kHeading), kAccent);
    HorizontalLayout& buttons = Row({dialog.card, "Buttons"}, kM);
    // `dialog` is a local and ends with this function. The listener outlives it, so it captures
    // the root object itself, not the struct.
    Object& root = dialog.root;
    Grow(TextButton({buttons, "Cancel"}, "CANCEL")).onClick.authored.Add(&panel, [&root] { root.SetActive(false); });
    UIButton& confirm = Grow(TextButton({buttons, "Confirm"}, "CONFIRM_DELIVERY", Look::Primary));
    // The cost has its own line above, so this is a plain text button and its component gets no
    // price or label here.
    confirm.object().Add<UIBuyButton>();
    panel.confirmButton = confirm;
    dialog.root.SetActive(false);
    return panel;
}

// Two cards under one holder that covers the canvas. OK hides its own card and leaves the holder
// and its component active.
UIPurchaseConfirm& BuildPurchaseConfirm(Object& canvas) {
    Object& holder = canvas.Child("PurchaseConfirm");
    Cover(holder);
    auto& notice = holder.Add<UIPurchaseConfirm>();
    // Fills the two Refs passed in, which are fields of `notice`, and returns the card's object.
    // Its captures by reference are fine because it runs only inside this function; the OK
    // listener keeps just `self`.
    const auto box = [&holder, &notice](std::string name, Ref<Text>& header, Ref<Text>& text) -> Object& {
        Image& card = Panel({holder, std::move(name)});
        // Raised from the bottom edge by kXl + kTouchSize. The width stays at 420, and the height
        // starts at 0 and grows with the text.
        Floating(card.rect()).Pin(anchor::kBottom, {0, kXl + kTouchSize}, {kNoticeWidth, 0}).FitContent(false, true);
        VerticalLayout& column = Column(card, kS, Insets::All(kM));
        header = Value({column, "Header"}, OneLine(kStrong), kAccent);
        text = Value({column, "Text"}, kBody);
        Object& self = card.object();
        TextButton({column, "Ok"}, "OK").onClick.authored.Add(&notice, [&self] { self.SetActive(false); });
        return self;
    };
    notice.spawnContainer = box("Spawned", notice.spawnTextHeader, notice.spawnText);
    notice.noSpaceCotainer = box("NoSpace", notice.noSpaceTextHeader, notice.noSpaceText);
    return notice;
}

} // namespace bw::screens
