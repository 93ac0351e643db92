#include "driver/operator/store_hands.h"

#include "driver/operator/operator.h"
#include "engine/scene/find.h"
#include "engine/widgets/controls/button.h"
#include "engine/widgets/controls/scroll_view.h"
#include "engine/widgets/controls/toggle.h"
#include "game/construction/catalogue/product.h"
#include "game/construction/sites/on_map_area.h"
#include "game/hud/map/rows/map_item_places.h"
#include "game/hud/map/ui_map.h"
#include "game/hud/map/ui_map_filter.h"
#include "game/ui/store/ui_delivery_place.h"
#include "game/ui/store/ui_product_item.h"
#include "game/ui/store/ui_store.h"

#include <fmt/core.h>

namespace bw::driver {
namespace {

constexpr float kPanelSeconds = 5; ///< For a panel or a row to come up.
constexpr int kMostSteps = 200;    ///< Taps on an arrow before the amount counts as stuck.

/// Taps the control once it can be reached.
void TapWhenReady(Operator& op, const Object& control) {
    op.WaitUntil([&] { return Hands::CanTap(control); }, kPanelSeconds);
    op.hands.Tap(control);
}

template <class Row, class Matches>
Ref<Row> ShownRow(Matches matches) {
    for (const Ref<Row> row : FindAll<Row>())
        if (matches(*row)) return row;
    return nullptr;
}

template <class Row, class Matches>
Row& WaitForRow(Operator& op, Matches matches, const std::string& what) {
    Ref<Row> row;
    op.WaitUntil([&] { return bool(row = ShownRow<Row>(matches)); }, kPanelSeconds);
    if (!row) throw CommandError("no row for " + what + " is shown");
    return *row;
}

/// Drags the list that holds the control up by a finger, from its lowest shown control, until the control can be
/// tapped: as a player scrolls down to a product below the first few.
void ScrollUntilReachable(Operator& op, const Object& control) {
    constexpr int kMostDrags = 12;
    constexpr float kDrag = 200; // Pixels, about a row and a half.
    const Ref<ScrollView> list = control.GetInParents<ScrollView>();
    for (int drag = 0; list && drag < kMostDrags && !Hands::CanTap(control); ++drag) {
        std::optional<Vec2> lowest;
        for (const VisibleWidget& widget : Widgets::ListVisible())
            if (widget.control && widget.tapPoint && widget.object->GetInParents<ScrollView>() == list &&
                (!lowest || widget.tapPoint->y > lowest->y))
                lowest = widget.tapPoint;
        if (!lowest || lowest->y < kDrag) return;
        op.hands.Drag(*lowest, *lowest - Vec2{0, kDrag});
        op.Wait(0.5f);
    }
}

/// Taps the row's plus arrow until its amount reaches the goal.
void StepUpTo(Operator& op, Object& row, const std::function<int()>& amount, int goal, const std::string& what) {
    const Ref<Object> plus = row.FindDescendant("Plus");
    if (!plus) throw CommandError("the row for " + what + " has no arrow");
    ScrollUntilReachable(op, *plus);
    for (int step = 0; amount() < goal; ++step) {
        if (step == kMostSteps) throw CommandError(fmt::format("{} stops at {} of {}", what, amount(), goal));
        op.hands.Tap(*plus);
    }
}

} // namespace

void StoreHands::BuyToPickUp(const ProductsStore& store, const Product& product, int amount) {
    Buy(store, product, amount, false);
    Close();
}

void StoreHands::BuyDelivered(const ProductsStore& store, const Product& product, int amount, const OnMapArea& site) {
    Buy(store, product, amount, true);
    SendTo(site, amount);
    Close();
}

void StoreHands::Buy(const ProductsStore& store, const Product& product, int amount, bool delivered) {
    op_.Doing(fmt::format("buying {} {} at the {}", amount, product.productName, store.storeName));
    OpenStore(store);
    UIProductItem& row = WaitForRow<UIProductItem>(
        op_, [&](const UIProductItem& item) { return item.product == &product; }, product.productName);
    StepUpTo(op_, row.object(), [&] { return row.amount; }, amount, product.productName);
    const Ref<Toggle> way = delivered ? row.toggleDelivery : row.togglePickup;
    if (way && !way->isOn()) TapWhenReady(op_, way->object());
    TapWhenReady(op_, row.buyButton->object());
}

void StoreHands::OpenStore(const ProductsStore& store) {
    op_.hands.Press("M");
    ShowOnlyPlaces(true);
    MapItemStore& place = WaitForRow<MapItemStore>(
        op_, [&](const MapItemStore& item) { return item.store == &store; }, store.storeName);
    // A tap on the row opens it out to show its button. A tap that lands while the list or the row still moves is
    // lost, and a player taps once more.
    const Object& button = place.goToStoreButton->object();
    const auto canTap = [&] { return Hands::CanTap(button); };
    const auto entryOf = [&](const UIStoreLeftItem& item) { return item.storeObject == &store && !item.userProducts; };
    for (int tap = 0; tap < 3 && !ShownRow<UIStoreLeftItem>(entryOf); ++tap) {
        if (!op_.WaitUntil(canTap, 0.5f)) {
            TapWhenReady(op_, place.object());
            op_.WaitUntil(canTap, 2);
        }
        op_.Wait(0.5f);
        if (canTap()) op_.hands.Tap(button);
        op_.WaitUntil([&] { return bool(ShownRow<UIStoreLeftItem>(entryOf)); }, 2);
    }
    // The panel opens on the entry that it showed last.
    UIStoreLeftItem& entry = WaitForRow<UIStoreLeftItem>(op_, entryOf, store.storeName);
    TapWhenReady(op_, entry.object());
}

void StoreHands::SendTo(const OnMapArea& site, int amount) {
    op_.Doing("sending the purchase to " + site.object().name);
    UIDeliveryPlaceItem& row = WaitForRow<UIDeliveryPlaceItem>(
        op_, [&](const UIDeliveryPlaceItem& item) { return item.plot == &site; }, site.object().name);
    StepUpTo(op_, row.object(), [&] { return row.amount; }, std::min(amount, row.maxValue), site.object().name);
    const Ref<UIDeliveryPlace> panel = row.GetInParents<UIDeliveryPlace>();
    if (!panel) throw CommandError("the delivery row has no panel");
    TapWhenReady(op_, panel->confirmButton->object());
}

void StoreHands::Close() {
    // The operator dismisses the notice of what was laid out at the yard whenever it shows.
    op_.Wait(1);
    op_.hands.Press("Escape");
    op_.Wait(0.5f);
    op_.hands.Press("M");
    ShowOnlyPlaces(false);
    // By the map's back button: no control of the open map shows the key that opened it.
    op_.hands.Press("Escape");
    op_.Wait(0.5f);
}

void StoreHands::ShowOnlyPlaces(bool only) {
    op_.Wait(1); // The map slides in.
    for (const Ref<UIMapFilter> filter : FindAll<UIMapFilter>()) {
        const bool places = std::ranges::find(filter->types, MapIconPoint::MapIconType::STORE) != filter->types.end();
        if (filter->toggle && filter->toggle->isOn() != (places || !only)) TapWhenReady(op_, filter->object());
    }
}

} // namespace bw::driver
