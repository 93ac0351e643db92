/*
 * Builds the store panel: a column of entries, and beside it the products of the chosen entry or
 * the company's own stacks. A click on an entry does not call the panel directly but runs
 * `StoreSelectItem`, which the panel answers with `DisplayStoreData` and the left rows with
 * `ItemSelected`. The last entry shown is remembered, so that a change to the stacks can redraw
 * the list. The delivery panel stays hidden until `ShowDeliverPanel` gives it a stack.
 */
#include "game/ui/store/ui_store.h"

#include "engine/widgets/controls/toggle.h"
#include "engine/widgets/graphics/image.h"
#include "engine/widgets/graphics/text.h"
#include "game/construction/catalogue/product.h"
#include "game/services/analytics/ql_analytics.h"
#include "game/session/events/named_events.h"
#include "game/session/game_controller.h"
#include "game/session/records/profile.h"
#include "game/ui/frame/rows.h"
#include "game/ui/frame/sprites_atlas.h"
#include "game/ui/store/store_stock.h"
#include "game/ui/store/ui_delivery_place.h"
#include "game/ui/store/ui_product_item.h"

namespace bw {
namespace {

using Location = ProductData::ProductLocation;

// Stock at a store or the warehouse is listed while some is left, so a stack sold down to 0 drops
// out. For other locations the amount is not asked; the stack must be a piece on a yard.
bool ListedAsOwn(const ProductData& stack) {
    if (stack.location == Location::STORE || stack.location == Location::WAREHOUSE) return stack.amount > 0;
    return store_stock::IsPieceOnYard(stack);
}

} // namespace

void UIStore::OnEnable() {
    BuildPanel();
    ListenWhileEnabled(Named::StoreSelectItem(), this, &UIStore::DisplayStoreData);
    QLAnalytics::Firebase_LogSelectContent("UI_Element", "product_store");
    QLAnalytics::Firebase_LogViewList("product_store");
}

void UIStore::BuildPanel() {
    if (storesListContainer && storesList) {
        ClearRows(*storesListContainer);
        const Ref<ToggleGroup> group = storesListContainer->Get<ToggleGroup>();
        int index = 0;
        for (const Ref<ProductsStore> entry : storesList->allStores) {
            UIStoreLeftItem& row = AddRow<UIStoreLeftItem>(storeItem, *storesListContainer);
            if (row.toggleButton) row.toggleButton->SetGroup(group);
            // Set before `SetStatus`, which reports the entry's name when the row is selected.
            row.storeObject = entry;
            // The index counts rows from 0: with `selectedStoreIndex` at 1, the second entry is
            // marked and its products are shown at once.
            const bool selected = index++ == selectedStoreIndex;
            row.SetStatus(selected);
            if (selected) DisplayStoreData(entry);
            row.Build();
        }
    }
    if (deliveryPlace) deliveryPlace->object().SetActive(false);
}

// A null entry leaves the list empty and the remembered entry as it was.
void UIStore::DisplayStoreData(Ref<ProductsStore> entry) {
    if (!productsListContainer) return;
    ClearRows(*productsListContainer);
    if (!entry) return;
    // `ListOwnStacks` uses the current profile unchecked, so this test must stay in front of it.
    // Without a profile the entry's own products are listed instead.
    if (entry->userProducts && Profile::Current()) ListOwnStacks(*productsListContainer, entry);
    else ListProducts(*productsListContainer, entry);
    lastSelectedStore = entry;
}

void UIStore::ListOwnStacks(Object& rows, Ref<ProductsStore> entry) {
    // Runs before the list is copied, so that stacks it adds or changes are seen by the loop.
    if (const Ref<GameController> session = GameController::Instance()) session->UpdateProfilesProductData();
    // A copy: a row's build may not change the list, but a refresh between rows would.
    const auto stacks = Profile::Current()->products;
    for (const std::shared_ptr<ProductData>& stack : stacks) {
        if (!stack || !stack->product || !ListedAsOwn(*stack)) continue;
        UIUserProductItem& row = AddRow<UIUserProductItem>(userProductItem, rows);
        // The row shares the profile's record rather than copying it, so its sale or delivery acts
        // on the real stack.
        row.productData = stack;
        row.store = entry;
        row.uiStore = *this;
        row.Build();
    }
}

void UIStore::ListProducts(Object& rows, Ref<ProductsStore> entry) {
    for (const Ref<Product> product : entry->products) {
        if (!product) continue;
        UIProductItem& row = AddRow<UIProductItem>(productItem, rows);
        row.product = product;
        row.store = entry;
        row.uiStore = *this;
        row.Build();
    }
}

// Does nothing while a store's products are on view, since those rows do not show stacks.
void UIStore::RefreshYourDeliveries() {
    if (lastSelectedStore && lastSelectedStore->userProducts) DisplayStoreData(lastSelectedStore);
}

void UIStore::ShowDeliverPanel(std::shared_ptr<ProductData> stack) {
    if (!deliveryPlace) return;
    // The stack and the way back to the store are set before `Build`, and the panel is shown last,
    // already filled for this stack.
    deliveryPlace->productData = std::move(stack);
    deliveryPlace->uiStore = *this;
    deliveryPlace->Build();
    deliveryPlace->object().SetActive(true);
}

void UIStoreLeftItem::OnEnable() {
    ListenWhileEnabled(Named::StoreSelectItem(), this, &UIStoreLeftItem::ItemSelected);
}

void UIStoreLeftItem::Build() {
    if (!storeObject) return;
    if (storeName) storeName->SetText(store_stock::StoreTitle(storeObject->storeName));
    if (storeIcon) {
        storeIcon->sprite = SpritesAtlas::GetInstance().GetSprite(storeObject->storeIconAtlas, storeObject->storeIcon);
        storeIcon->SetEnabled(storeIcon->sprite != nullptr);
    }
}

// Only a selection is logged, including the one made while the panel is being built.
void UIStoreLeftItem::SetStatus(bool value) {
    UILeftItem::SetStatus(value);
    if (value) QLAnalytics::Firebase_LogSelectContent("Select_store_type", storeObject ? storeObject->storeName : "Unknown");
}

// The row does not mark itself; the event lets the rows and the product list follow the same
// choice.
void UIStoreLeftItem::Click() { Named::StoreSelectItem.Run(storeObject); }

} // namespace bw
