#pragma once

#include "engine/scene/template.h"
#include "game/ui/frame/ui_panel.h"
#include "game/ui/widgets/ui_left_item.h"

namespace bw {

class Image;
class ProductsStore;
class StoresList;
class Text;
class UIDeliveryPlace;
struct ProductData;

/// The materials panel: the stores of the town in a side list, and for the chosen one either its products, one buy
/// row each, or, for the company's own entry, its stacks with delivery and sale. It builds itself each time it opens.
class UIStore : public UIPanel {
public:
    Ref<StoresList> storesList;
    Template storeItem;       ///< Carries a `UIStoreLeftItem` and its toggle.
    Template productItem;     ///< Carries a `UIProductItem`.
    Template userProductItem; ///< Carries a `UIUserProductItem`.
    Ref<Object> storesListContainer; ///< With the `ToggleGroup` of the side rows.
    Ref<Object> productsViewPort;
    Ref<Object> productsListContainer;
    Ref<UIDeliveryPlace> deliveryPlace;
    int selectedStoreIndex = 0; ///< The entry shown when the panel opens.
    Ref<ProductsStore> lastSelectedStore;

    /// The side list, with the selected entry shown.
    void BuildPanel();
    /// Does nothing: the panel builds itself whenever it is enabled.
    void Build() override {}
    void DisplayStoreData(Ref<ProductsStore> entry);
    void RefreshLastScreen() { DisplayStoreData(lastSelectedStore); }
    /// Only while the own entry is shown.
    void RefreshYourDeliveries();
    void ShowDeliverPanel(std::shared_ptr<ProductData> stack);

private:
    void OnEnable() override;
    void ListOwnStacks(Object& rows, Ref<ProductsStore> entry);
    void ListProducts(Object& rows, Ref<ProductsStore> entry);
};

/// A store in the panel's side list.
class UIStoreLeftItem : public UILeftItem {
public:
    Ref<ProductsStore> storeObject;
    bool userProducts = false;
    Ref<Text> storeName;
    Ref<Image> storeIcon;

    void Build();
    void ItemSelected(Ref<ProductsStore> picked) { SetStatus(picked == storeObject); }
    void SetStatus(bool value) override;
    /// Tells the panel and every side row which store is picked.
    void Click();

private:
    void OnEnable() override;
};

} // namespace bw
