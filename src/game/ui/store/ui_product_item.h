#pragma once

#include "engine/scene/component.h"
#include "game/ui/store/arrow_repeat.h"

#include <cstdint>
#include <memory>

namespace bw {

class Button;
class Image;
class InputField;
class Product;
class ProductsStore;
class Slider;
class Text;
class Toggle;
class UIStore;
struct ProductData;

/// One product on sale: an amount chosen with held arrows, by typing or with a slider up to what the tracked site
/// needs; picked up at the yard or delivered; and its price, capped by the company's coins.
class UIProductItem : public Component {
public:
    Ref<Product> product;
    Ref<ProductsStore> store;
    Ref<UIStore> uiStore;
    Ref<Text> productName;
    Ref<Image> productIcon;
    Ref<InputField> amountInput;
    Ref<Button> leftArrow, rightArrow;
    Ref<Object> deliveryOptions; ///< The two ways, for countable products.
    Ref<Toggle> toggleDelivery;
    Ref<Text> deliveryPrice;
    Ref<Toggle> togglePickup;
    Ref<Button> buyButton; ///< With a `UIBuyButton`.
    Ref<Text> units;
    Ref<Text> deliveryPlaceName;
    Ref<Object> deliveryPlace; ///< The pick-up place, shown instead of the ways for bulk.
    Ref<Text> deliveryPlaceMapName;
    Ref<Text> maxAmount;
    Ref<Slider> slider; ///< In sell units.

    ArrowRepeat arrows;
    int amount = 0;              ///< In the product's units.
    int deliveryPriceValue = 0;  ///< The fixed fee of the chosen way.
    int productPrice = 0;        ///< Coins for each sell unit by the chosen way.
    bool viewed = false;

    void Build();
    void Increment() { Step(arrows.Press(+1)); }
    void Decrement() { Step(arrows.Press(-1)); }
    void ArrowUp() { arrows.Release(); }
    void ValueChanged();
    void ToggleChanged();
    void SliderChanged();
    void ValidateAmount();
    void DisplayPrice();
    void BuyProduct();
    void PurchaseSuccessful();
    void PurchaseFailed() {}
    void ProductBought(Ref<Product> /*bought*/, int /*boughtAmount*/) { ValidateAmount(); }

    /// Coins for that amount by the chosen way, never wrapped.
    std::int64_t PriceOf(int shownAmount) const;
    bool deliveryChosen() const;

private:
    void OnEnable() override;
    void OnFrame() override { Step(arrows.Due()); }
    void OnMessage(const Message& message) override;
    void Step(int direction);
    void ShowRequiredAmount();
    void ShowAmount();
    void ReportView();
};

/// One of the company's stacks: at a yard, lying on one, or at the warehouse; with a delivery for countable products
/// and a sale for half the price.
class UIUserProductItem : public Component {
public:
    std::shared_ptr<ProductData> productData;
    Ref<ProductsStore> store; ///< The own entry that lists it.
    Ref<UIStore> uiStore;
    Ref<Text> productName;
    Ref<Image> productIcon;
    Ref<Text> amount;
    Ref<Button> deliveryButton, sellButton; ///< With a `UIBuyButton` each.
    Ref<Text> units;
    Ref<Text> deliveryPlaceName;

    void Build();
    void OrderDelivery();
    void SellProduct();

    /// What a sale of the whole stack pays.
    int SalePrice() const;
};

} // namespace bw
