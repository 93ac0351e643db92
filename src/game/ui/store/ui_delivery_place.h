#pragma once

#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "game/ui/store/arrow_repeat.h"
#include "engine/widgets/pointer.h"

#include <memory>

namespace bw {

class Button;
class Image;
class InputField;
class OnMapArea;
class Sprite;
class Text;
class UIDeliveryPlaceTooltip;
class UIDeliveryPlaceWarehouse;
class UIStore;
struct ProductData;

/// Sends one of the company's stacks out: shares for the sites that still need the product, the rest to the
/// warehouse. One charge for the whole stack, given back when no site receives anything.
class UIDeliveryPlace : public Component {
public:
    std::shared_ptr<ProductData> productData;
    Template deliveryPlaceItem;      ///< Carries a `UIDeliveryPlaceItem`.
    Template deliveryPlaceWarehouse; ///< Carries a `UIDeliveryPlaceWarehouse`.
    Ref<Text> productName;
    Ref<Image> productIcon;
    Ref<Text> totalAmount;
    Ref<Object> deliveryPlacesList;
    Ref<Button> confirmButton; ///< With a `UIBuyButton`.
    Ref<UIDeliveryPlaceTooltip> deliveryTooltip;
    Ref<UIDeliveryPlaceWarehouse> uiDeliveryPlaceWarehouse;
    RefList<OnMapArea> plots;
    Ref<UIStore> uiStore;
    int coinPrice = 0; ///< Charged by the last confirmation.

    void Build();
    /// The store's fee recorded at the purchase, and the delivery of each sell unit of the stack.
    int GetPrice() const;
    void ConfirmDelivery();
    void PurchaseSuccessful();
    void PurchaseFailed() {}
    /// Leaves the stack unsent: it stays the yard's stock, and the yard lays out what it has room for.
    void Close();

private:
    void OnEnable() override;
    void OnMessage(const Message& message) override;
    /// The stack's pieces as the shares count them.
    int PiecesInStack() const;
    /// Each site's share, laid out there or, for a piece on a yard, moved there; answers how many arrived.
    int DeliverToSites(Ref<class DragableProduct> piece, bool pieceOnYard);
    void Finish();
};

/// The part that a row of the delivery panel shares: its place, and its map icon.
class UIDeliveryPlaceRow : public Component {
public:
    Ref<Object> deliveryPlaceMap; ///< With a `UIDeliveryPlaceMap`.
    Ref<Image> placeIcon;
    Ref<Text> placeName, placeDescription;
    Ref<InputField> amountInput;
    ArrowRepeat arrows;

    void Increment() { Step(arrows.Press(+1)); }
    void Decrement() { Step(arrows.Press(-1)); }
    void ArrowUp() { arrows.Release(); }
    virtual void ValueChanged() = 0;

protected:
    void OnFrame() override { Step(arrows.Due()); }
    virtual void Step(int direction) = 0;
    void Show(int value) const;
};

/// A site's row: its share, up to what it still needs, drawn from the warehouse's.
class UIDeliveryPlaceItem : public UIDeliveryPlaceRow {
public:
    Ref<OnMapArea> plot;
    int maxValue = 0; ///< What the site still needs.
    int amount = 0;   ///< Its share.
    Ref<UIDeliveryPlaceWarehouse> deliveryPlaceWarehouse;
    Ref<Text> maxAmount;

    void Build();
    /// A typed share moves units from or to the warehouse's share, within the same limits as the arrows.
    void ValueChanged() override;
    void ValidateAmount();
    /// Moves `units` from the warehouse (or back, if negative), as far as both shares allow. Answers how many moved.
    int Take(int units);
    void ShowAmount() const { Show(amount); }

private:
    void Step(int direction) override { Take(direction); }
};

/// The warehouse's row: whatever the sites do not take.
class UIDeliveryPlaceWarehouse : public UIDeliveryPlaceRow {
public:
    int availableAmount = 0; ///< Its share.
    int productAmount = 0;   ///< The stack's pieces when the panel was built.
    Ref<Sprite> warehouseIcon;
    RefList<UIDeliveryPlaceItem> deliveryPlaces;
    int lastDeliveryPlaceId = 0; ///< Where the plus arrow takes back from next.

    void Build();
    /// Whatever is typed, the share stays the rest of the stack.
    void ValueChanged() override { ValidateAmount(); }
    void ValidateAmount();
    /// Takes one unit back from the sites, in turn.
    void TakeBackOne();
    void ShowAmount() const { Show(availableAmount); }

private:
    void Step(int direction) override {
        if (direction > 0) TakeBackOne();
    }
};

/// A row's icon of the map: the pointer over it shows the shared tooltip there.
class UIDeliveryPlaceMap : public Component, public HoverHandler {
public:
    Ref<UIDeliveryPlaceTooltip> mapTooltip;
    Ref<Object> mapPosition;

    void OnPointerEnter(const PointerEvent& event) override;
};

class UIDeliveryPlaceTooltip : public Component, public HoverHandler {
public:
    Ref<Object> mapTooltip;
    Ref<Object> mapPosition;

    void ShowAt(Vec3 position);
    void OnPointerExit(const PointerEvent& /*event*/) override { object().SetActive(false); }

private:
    void OnCreate() override { object().SetActive(false); }
};

} // namespace bw
