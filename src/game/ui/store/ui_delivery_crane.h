#pragma once

#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace bw {

class Button;
class Image;
class OnMapArea;
class ScrollView;
class SpawnStaticVehicle;
class StaticCrane;
class Text;
class Toggle;
class ToggleGroup;
class UIDeliveryCraneItem;
class UIDeliveryPlaceTooltip;
class VehicleObject;

/// Sends the company's tower crane to a site that has a place for one, or back to the base. Each building pays for
/// the first crane that comes to it.
class UIDeliveryCrane : public Component {
public:
    Ref<VehicleObject> vehicleObject;
    Template deliveryPlaceItem;      ///< Carries a `UIDeliveryCraneItem`.
    Template deliveryPlaceWarehouse; ///< The base's row, also a `UIDeliveryCraneItem`.
    Ref<Text> vehicleName;
    Ref<Object> deliveryPlacesList;
    Ref<Button> confirmButton;
    Ref<UIDeliveryPlaceTooltip> deliveryTooltip;
    Ref<UIDeliveryCraneItem> uiDeliveryCraneBase;
    RefList<OnMapArea> plots;
    Ref<ToggleGroup> toggleGroup;
    Ref<UIDeliveryCraneItem> currentActive;
    Ref<ScrollView> scrollRect;
    Ref<Text> deliveryCost; ///< May be absent.
    Ref<SpawnStaticVehicle> spawnVehButton;

    void Build();
    void Toggled(UIDeliveryCraneItem& row);
    void ConfirmDelivery();
    void PurchaseSuccessful();
    void PurchaseFailed() {}

private:
    void OnEnable() override;
    void OnMessage(const Message& message) override;
    void ShowCost();
    Ref<OnMapArea> ChosenSite() const;
};

/// A row of the crane panel: a site, or the base when it has none.
class UIDeliveryCraneItem : public Component {
public:
    Ref<OnMapArea> plot;
    Ref<Image> placeIcon;
    Ref<Text> placeName, placeDescription;
    Ref<bw::Toggle> toggleButton;
    Ref<UIDeliveryCrane> uiDelCrane;
    Ref<Object> selectedImage;

    void Build();
    void Toggle(bool on);
    /// What sending the crane here costs.
    int GetPrice() const;

private:
    void OnCreate() override;
};

/// The HUD's button of one tower crane: it opens the crane panel while that crane is driven, and shows whether the
/// crane is packed for travel.
class SpawnStaticVehicle : public Component {
public:
    Ref<VehicleObject> vehObj;
    Ref<Button> toggle;
    Ref<Object> isOn, isOff;
    Ref<UIDeliveryCrane> delCrane;

    void SpawnButtonAction();
    /// To the site, or back to the base when there is none.
    void SpawnVehicle(Ref<OnMapArea> site);
    void EnableButton(bool show);
    void SetActive(bool packed);
    Ref<StaticCrane> Crane();
    Ref<StaticCrane> GetVehicle() const;

private:
    void OnCreate() override;
    void OnFrame() override;

    Ref<StaticCrane> crane;
};

} // namespace bw
