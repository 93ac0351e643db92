/*
 * Divides one stack among the warehouse and the sites that need its product, then charges for it
 * and books the result. Build puts all pieces into the warehouse row, and Take moves them between
 * that row and a site's, so that the shares keep adding up to productAmount. Nothing of this
 * touches the records until ConfirmDelivery has charged and the payment's message has reached
 * PurchaseSuccessful. Shares are counted in sell units, while stacks hold the product's own units,
 * so each booking multiplies by the sell unit.
 */
#include "game/ui/store/ui_delivery_place.h"

#include "engine/platform/localization.h"
#include "engine/widgets/controls/button.h"
#include "engine/widgets/controls/input_field.h"
#include "engine/widgets/graphics/image.h"
#include "engine/widgets/graphics/text.h"
#include "game/construction/building/building.h"
#include "game/construction/catalogue/building_project.h"
#include "game/construction/catalogue/catalogue_reading.h"
#include "game/construction/catalogue/product.h"
#include "game/construction/economy/ql_payment_system.h"
#include "game/construction/sites/on_map_area.h"
#include "game/hud/notifications/ql_notifications2.h"
#include "game/machines/loose/dragable_product.h"
#include "game/session/events/named_events.h"
#include "game/session/game_controller.h"
#include "game/session/records/profile.h"
#include "game/ui/frame/rows.h"
#include "game/ui/frame/sprites_atlas.h"
#include "game/ui/store/store_stock.h"
#include "game/ui/store/ui_store.h"
#include "game/ui/widgets/row_parts.h"

#include <charconv>

namespace bw {
namespace {

using store_stock::SellUnits;
using Location = ProductData::ProductLocation;

constexpr float kWarehouseLift = 5;   ///< Metres: a piece sent to the warehouse rises out of the yard.
constexpr Vec3 kTooltipOffset{3, -5, 0}; ///< From a map icon, in pixels.

// The whole text has to be a number: "12" gives 12, while an empty text, "12a" or " 12" gives
// nothing, and the caller then keeps the old share.
std::optional<int> ParseShare(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || end != text.data() + text.size()) {
        if (error != std::errc::result_out_of_range) return std::nullopt;
        return text.front() == '-' ? 0 : std::numeric_limits<int>::max();
    }
    return value;
}

Ref<BuildingProject> ProjectOf(const OnMapArea& site) {
    // The site's own project wins over the one its building was made from.
    if (site.project) return site.project;
    return site.building ? site.building->project : nullptr;
}

void SendCantDeliver() {
    QLNotifications2::Instance().SendNotification(NotificationTypes::CANT_DELIVER_PRODUCT_TO_CONSTR_SITE);
}

} // namespace

void UIDeliveryPlace::OnEnable() {
    if (!confirmButton) return;
    confirmButton->onClick.Clear();
    confirmButton->onClick.Add(this, &UIDeliveryPlace::ConfirmDelivery);
}

void UIDeliveryPlace::OnMessage(const Message& message) {
    if (message.name == QLPaymentSystem::kPurchaseSuccessful) PurchaseSuccessful();
    else if (message.name == QLPaymentSystem::kPurchaseFailed) PurchaseFailed();
}

int UIDeliveryPlace::PiecesInStack() const {
    // Whole pieces only: an amount of 120 with a sell unit of 25 makes 4.
    return productData && productData->product ? SellUnits(*productData->product, productData->amount) : 0;
}

void UIDeliveryPlace::Build() {
    // Without a stack the panel is left as it was, old rows included.
    if (!productData || !productData->product) return;
    const Product& product = *productData->product;
    if (productName) productName->SetText(store_stock::ProductTitle(product));
    if (productIcon) {
        productIcon->sprite = IconOf(product);
        productIcon->SetEnabled(productIcon->sprite != nullptr);
    }
    if (totalAmount) totalAmount->SetText(std::to_string(productData->amount));
    const Ref<GameController> session = GameController::Instance();
    plots = session ? session->onMapAreaList : RefList<OnMapArea>{};
    if (!deliveryPlacesList) return;
    ClearRows(*deliveryPlacesList);

    // The warehouse row is made before the others, because each site row needs it to draw from.
    UIDeliveryPlaceWarehouse& warehouse = AddRow<UIDeliveryPlaceWarehouse>(deliveryPlaceWarehouse, *deliveryPlacesList);
    uiDeliveryPlaceWarehouse = warehouse;
    // Both start at the full stack. From here on availableAmount falls and rises with the sites'
    // shares, while productAmount stays as the total that ConfirmDelivery compares with the stack.
    warehouse.availableAmount = warehouse.productAmount = PiecesInStack();
    if (const Ref<UIDeliveryPlaceMap> map = warehouse.deliveryPlaceMap ? warehouse.deliveryPlaceMap->Get<UIDeliveryPlaceMap>() : nullptr)
        map->mapTooltip = deliveryTooltip;
    warehouse.Build();

    for (const Ref<OnMapArea> site : plots) {
        if (!site || !site->building) continue;
        const int required = site->building->GetProductRequiredAmount(productData->product);
        // A site whose need is met gets no row, so nothing can be sent there.
        if (required <= 0) continue;
        UIDeliveryPlaceItem& row = AddRow<UIDeliveryPlaceItem>(deliveryPlaceItem, *deliveryPlacesList);
        row.plot = site;
        row.maxValue = required;
        row.deliveryPlaceWarehouse = warehouse;
        if (const Ref<UIDeliveryPlaceMap> map = row.deliveryPlaceMap ? row.deliveryPlaceMap->Get<UIDeliveryPlaceMap>() : nullptr)
            map->mapTooltip = deliveryTooltip;
        row.Build();
        warehouse.deliveryPlaces.push_back(row);
    }
    if (confirmButton) {
        if (const Ref<UIBuyButton> buy = confirmButton->Get<UIBuyButton>()) {
            buy->Build();
            if (buy->price) buy->price->SetText(CatalogueReading::PriceText(GetPrice()));
        }
    }
}

int UIDeliveryPlace::GetPrice() const {
    if (!productData || !productData->product) return 0;
    // A fee of the stack plus one per piece: 50 and 4 pieces at 10 make 90. The sum is made in 64
    // bits and then limited to the range of int, so a huge stack cannot turn the price negative by
    // overflow.
    return SaturateToInt(std::int64_t(productData->deliveryPrice) +
                         std::int64_t(PiecesInStack()) * productData->product->deliveryPrice);
}

void UIDeliveryPlace::ConfirmDelivery() {
    Profile* profile = Profile::Current();
    if (!profile || !productData || !productData->product || !uiDeliveryPlaceWarehouse) return;
    // The yard may have laid pieces of the stack out since the panel was built: the shares would then give away
    // more than is left. Show the stack as it is now, and charge nothing.
    if (PiecesInStack() != uiDeliveryPlaceWarehouse->productAmount) {
        Build();
        return;
    }
    Inapp charge;
    charge.inappType = Inapp::Type::INTERNAL;
    // Remembered as well as charged. The refunds in PurchaseSuccessful must return this very sum,
    // and GetPrice could give another one once the stack has changed.
    charge.coinPrice = coinPrice = GetPrice();
    // The charge is for the whole stack, whatever the shares.
    QLPaymentSystem::Instance().BuyItem(charge, 1, object(), profile->profileData.coins);
}

void UIDeliveryPlace::PurchaseSuccessful() {
    Profile* profile = Profile::Current();
    if (!profile || !productData || !productData->product || !uiDeliveryPlaceWarehouse) return;
    const Ref<Product> product = productData->product;
    // At least 1, so that a product without a valid sell unit does not turn the bookings below
    // into zero or negative amounts.
    const int sellUnit = std::max(1, product->storeSellUnit);
    // This may be productData itself, when the stack being sent already lies in the warehouse. The
    // additions and subtractions below come out right in that case too.
    const std::shared_ptr<ProductData> warehouseStack =
        store_stock::FindOrAddStack(*profile, product, Location::WAREHOUSE, false);
    const bool pieceOnYard = store_stock::IsPieceOnYard(*productData);
    const Ref<DragableProduct> piece = pieceOnYard ? store_stock::FindPieceOnYard(*productData) : nullptr;
    const int toWarehouse = uiDeliveryPlaceWarehouse->availableAmount;
    // A stack on a yard is a single object, which leaves the yard for the warehouse only when the
    // warehouse's share covers the stack. This is settled before the amounts are touched, so if
    // the piece is gone the refund is all that has to be undone.
    if (pieceOnYard && toWarehouse * sellUnit >= productData->amount) {
        if (!piece) {
            // Carried off the yard since the panel opened: there is nothing to send.
            QLPaymentSystem::AddCoins(coinPrice);
            SendCantDeliver();
            return;
        }
        store_stock::TakeOutOfWorld(*piece, kWarehouseLift);
    }
    // For a stack of 100 with a sell unit of 20, with 2 pieces kept and 3 delivered, the warehouse
    // gains 40 and the stack loses 60 and 40, which leaves 0. If both are the same stack, it goes
    // 100, 140, 80, 40: just the delivered pieces are gone.
    warehouseStack->amount += toWarehouse * sellUnit;
    const int delivered = DeliverToSites(piece, pieceOnYard);
    productData->amount -= delivered * sellUnit;
    // The charge comes back in full when nothing reached a site, which includes sending the whole
    // stack to the warehouse.
    if (delivered == 0) QLPaymentSystem::AddCoins(coinPrice);
    productData->amount -= toWarehouse * sellUnit;
    Finish();
}

// Returns the sell units that arrived, which may be fewer than the rows asked for. The caller
// takes only these off the stack.
int UIDeliveryPlace::DeliverToSites(Ref<DragableProduct> piece, bool pieceOnYard) {
    const Product& product = *productData->product;
    const int bookedCost = SaturateToInt(std::int64_t(PiecesInStack()) * product.deliveryPrice);
    int delivered = 0;
    for (const Ref<UIDeliveryPlaceItem> row : uiDeliveryPlaceWarehouse->deliveryPlaces) {
        if (!row || row->amount <= 0 || !row->plot || !row->plot->building) continue;
        Building& building = *row->plot->building;
        if (pieceOnYard) {
            // A refused piece is not counted as delivered and stays at hand for the next row that
            // asks for it. Once it has arrived, later rows find none and end here as well.
            if (!piece || !piece->DeliverToConstr(building)) {
                SendCantDeliver();
                continue;
            }
            piece = nullptr; // A piece arrives once.
        } else {
            building.SpawnProducts(productData->product, row->amount);
        }
        building.AddMoneySpentToStats(product.productName, bookedCost);
        delivered += row->amount;
    }
    return delivered;
}

void UIDeliveryPlace::Finish() {
    Named::StoreAmountChanged.Run(false);
    object().SetActive(false);
    if (!uiStore) return;
    // The store's list is drawn again, because the amounts it showed have just changed.
    uiStore->DisplayStoreData(uiStore->lastSelectedStore);
    uiStore->RefreshYourDeliveries();
}

// Needs no undoing: the shares live in the rows alone, and the stack has not been touched by them.
void UIDeliveryPlace::Close() {
    object().SetActive(false);
    Named::StoreAmountChanged.Run(false);
    if (uiStore) uiStore->RefreshYourDeliveries();
}

void UIDeliveryPlaceRow::Show(int value) const {
    // Silent, so that a number written by the code is not taken for one typed by the player.
    if (amountInput) amountInput->SetTextSilently(std::to_string(value));
}

void UIDeliveryPlaceItem::Build() {
    const Ref<BuildingProject> project = plot ? ProjectOf(*plot) : nullptr;
    if (placeIcon) {
        placeIcon->sprite = project ? IconOf(*project) : nullptr;
        placeIcon->SetEnabled(placeIcon->sprite != nullptr);
    }
    if (project && placeName) placeName->SetText(project->ShownName());
    if (project && placeDescription) placeDescription->SetText(project->ShownDescription());
    if (maxAmount) maxAmount->SetText("/ " + std::to_string(maxValue));
    ShowAmount();
}

// Moves up to `units` pieces from the warehouse to the site, or back when negative, and returns
// what was really moved. With 3 available and the site at 4 of 5, asking for 2 moves 1, and asking
// for -10 moves -4. The limits are in order, as std::clamp requires, while availableAmount is not
// negative and amount lies between 0 and maxValue.
int UIDeliveryPlaceItem::Take(int units) {
    if (!deliveryPlaceWarehouse) return 0;
    UIDeliveryPlaceWarehouse& warehouse = *deliveryPlaceWarehouse;
    // Within both shares: the warehouse gives what it has, the site takes up to its need and gives back what it holds.
    const int moved = std::clamp(units, -amount, std::min(warehouse.availableAmount, maxValue - amount));
    amount += moved;
    warehouse.availableAmount -= moved;
    ShowAmount();
    warehouse.ShowAmount();
    return moved;
}

void UIDeliveryPlaceItem::ValueChanged() {
    if (!amountInput) return;
    // The typed number is the share wanted, so only the difference is moved: 7 typed over a share
    // of 4 asks for 3 more. ValidateAmount then puts the share really reached back into the field,
    // also when the text was no number.
    if (const std::optional<int> typed = ParseShare(amountInput->text()))
        Take(SaturateToInt(std::int64_t(*typed) - amount));
    ValidateAmount();
}

void UIDeliveryPlaceItem::ValidateAmount() {
    // Only a share taken from the warehouse counts: a typed one that was never moved there would make stock.
    amount = std::clamp(amount, 0, maxValue);
    ShowAmount();
}

void UIDeliveryPlaceWarehouse::Build() {
    if (placeIcon) {
        placeIcon->sprite = warehouseIcon;
        placeIcon->SetEnabled(warehouseIcon != nullptr);
    }
    if (placeName) placeName->SetText(store_stock::StoreTitle("Warehouse"));
    ShowAmount();
}

// Worked out from the sites' shares and not from the field, so a number typed there has no effect:
// 5 pieces with 2 and 1 on sites leave 2.
void UIDeliveryPlaceWarehouse::ValidateAmount() {
    int onSites = 0;
    for (const Ref<UIDeliveryPlaceItem> site : deliveryPlaces)
        if (site) onSites += site->amount;
    availableAmount = std::max(0, productAmount - onSites);
    ShowAmount();
}

void UIDeliveryPlaceWarehouse::TakeBackOne() {
    const int count = Count(deliveryPlaces);
    // With the full stock back in the warehouse there is nothing to take, and only the field is
    // refreshed.
    if (availableAmount >= productAmount || count == 0) {
        ShowAmount();
        return;
    }
    for (int step = 0; step < count; ++step) {
        // The sites give in turn, starting at lastDeliveryPlaceId, which holds the index to try
        // next. With shares of 2, 0 and 1 and a start at 0, three calls take from sites 0, 2 and
        // 0, passing over the empty one.
        const int index = (lastDeliveryPlaceId + step) % count;
        const Ref<UIDeliveryPlaceItem> site = deliveryPlaces[index];
        if (!site || site->amount <= 0) continue;
        // Going through Take adjusts both shares together and refreshes both fields.
        site->Take(-1);
        lastDeliveryPlaceId = (index + 1) % count;
        return;
    }
    ShowAmount();
}

void UIDeliveryPlaceMap::OnPointerEnter(const PointerEvent& /*event*/) {
    if (mapTooltip) mapTooltip->ShowAt(transform().position());
}

void UIDeliveryPlaceTooltip::ShowAt(Vec3 position) {
    // Placed before it is switched on, so that it does not show up at the previous icon first. The
    // largest index then asks for the last place among its siblings.
    transform().SetPosition(position + kTooltipOffset);
    object().SetActive(true);
    object().SetSiblingIndex(std::numeric_limits<int>::max());
}

} // namespace bw
