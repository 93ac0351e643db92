#pragma once

#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "game/ui/frame/ui_panel.h"
#include "game/ui/frame/validator.h"

namespace bw {

class Button;
class Image;
class ScrollView;
class Text;
class VehicleObject;
class VehiclesList;
class VehicleType;
class WidgetRect;

/// The dealer's full-screen panel: one row for each vehicle on sale, rebuilt each time it opens.
class UIDealer : public UIPanel, public IValidator {
public:
    Ref<VehiclesList> vehiclesList;
    Template vehicleItem; ///< Carries a `UIDealerItem`.
    Ref<ScrollView> scroll;
    Ref<Object> vehiclesListContainer;

    void Build() override;
    /// Whether a bought vehicle would find a free place at the base; the dealer's dialog warns when it would not.
    bool Validate() override;
    /// Scrolls to the first vehicle of that category at exactly that level.
    void SelectVehicle(Ref<VehicleType> type, int level);

private:
    void OnEnable() override;
};

/// The scroll position, 1 at the top and 0 at the bottom, that shows row `index` of `count`; none (-1) scrolls to
/// the bottom. The first two rows both show at the top.
float DealerScrollPosition(int index, int count);

/// One vehicle for sale: its picture, texts and specifications, and its price with a buy button, or a mark that the
/// company owns it.
class UIDealerItem : public Component {
public:
    Ref<VehicleObject> vehicleObject; ///< Set by the dealer before `Build`.
    Template specsItem;               ///< Carries a `UISpecsItem`.
    Ref<Image> vehicleIcon;
    Ref<Text> vehicleName, vehicleShortDescription, vehicleDescription;
    Ref<Object> specsContainer;
    Ref<Button> buyButton;
    Ref<Text> price;
    Ref<Object> possess;
    bool viewed = false; ///< Reported to analytics since the row was enabled.

    void Build();
    void BuyVehicle();
    /// The coin account's answers.
    void PurchaseSuccessful();
    void PurchaseFailed() {}
    void VehicleBought() { Build(); }
    /// Offered as a query only: the dealer lets the coin account decide.
    static bool CanBuyVehicle(const VehicleObject& vehicle);

private:
    void OnEnable() override;
    void OnMessage(const Message& message) override;
    void FillTexts(const VehicleObject& vehicle);
    void FillSpecs(const VehicleObject& vehicle);
    void ShowOwnership(const VehicleObject& vehicle);
    void ReportView(const VehicleObject& vehicle);
};

} // namespace bw
