#pragma once

#include "engine/scene/template.h"
#include "game/ui/frame/ui_panel.h"
#include "game/session/level/vehicles_manager.h"

// The older panels, which the legacy panel manager opens by name: the company's sites, the template choice for a
// site, the vehicle counts of the shop and the controls. They work on the older registries.
namespace bw {

class Building;
class BuildingObject;
class Text;
class UIPanelTempleSelection;
class Vehicle;

/// A site's row in the company panel.
class UIBuildingItem : public Component {
public:
    Ref<Building> dataObject;
    Ref<Text> buildingPhase, buildingState, buildingSize;
    Ref<Object> activateButton, dectivateButton;

    void Refresh();
    /// Then lets the player choose the site's template.
    void ActivateBuilding();
    void DeactivateBuilding();
};

class UIPanelCompany : public UIPanel {
public:
    Template buildingUIPrefab; ///< With a `UIBuildingItem`.
    Ref<Object> content;

    void Open() override;
    void Build() override {}
};

/// A template's row in the template choice.
class UITemplateItem : public Component {
public:
    Ref<BuildingObject> dataObject;
    Ref<Text> buildingName, buildingSize;
    Ref<Object> selectButton;
    Ref<UIPanelTempleSelection> templateSelection;

    void Refresh();
    void SelectTemplate();
};

class UIPanelTempleSelection : public UIPanel {
public:
    Template buildingUIPrefab; ///< With a `UITemplateItem`.
    Ref<Object> content;

    void Open() override;
    void Build() override {}
};

/// A vehicle's row in the older shop: its name and how many there are.
class UIVehicleItem : public Component {
public:
    VehicleObjectData dataObject;
    Ref<Text> vehicleName, VehicleCount;

    void Refresh();
};

class UIPanelShop : public UIPanel {
public:
    Template vehicleUIPrefab; ///< With a `UIVehicleItem`.
    Ref<Object> content;

    /// Clears the rows of an earlier opening first, as the other panels do.
    void Open() override;
    void Build() override {}
};

class UIPanelControls : public UIPanel {
public:
    enum class Test { T1 = 0, T2 = 1 };
    struct UIVehicleModes {
        Ref<Object> button;
        int mode = 0;
    };

    std::vector<UIVehicleModes> modeButtons;

    void SwitchCamera();
    void SwitchVehicle();
    void Build() override {}

private:
    void OnEnable() override;
    void UpdateControls(Vehicle& /*vehicle*/) {}
};

} // namespace bw
