/*
 * Fills the older panels with rows made anew at opening: a panel shows itself, clears `content`,
 * then adds a row per registry entry, hands it its data and refreshes it. Activating a site opens
 * the template choice through `UIManager` with that site as a parameter; a chosen row reads the
 * site back from `panelParams` and starts the building. Rows don't watch their data, so a change
 * made elsewhere shows only after a `Refresh` or the next opening.
 */
#include "game/ui/legacy/legacy_panels.h"

#include "engine/widgets/graphics/text.h"
#include "game/construction/building/building.h"
#include "game/construction/catalogue/catalogue_reading.h"
#include "game/construction/legacy/building_object.h"
#include "game/construction/legacy/buildings.h"
#include "game/session/level/player.h"
#include "game/ui/legacy/ui_manager.h"
#include "game/vehicles/vehicle.h"

#include <cxxabi.h>

namespace bw {
namespace {

// The key under which `ActivateBuilding` passes the site and `SelectTemplate` looks it up.
constexpr std::string_view kBuildingParameter = "building";
// Must equal the `scriptName` of the template choice, or `UIManager` opens nothing.
constexpr std::string_view kTemplatePanel = "TempleSelection";

void SetText(const Ref<Text>& text, std::string_view value) {
    if (text) text->SetText(std::string(value));
}

void Show(const Ref<Object>& shown, bool visible) {
    if (shown) shown->SetActive(visible);
}

/// An asset as the older panels print one: its name and its kind, such as "Dig (ConstructionDiggingTask)".
std::string Described(const Asset& asset) {
    int status = 0;
    // The runtime allocates this buffer with malloc, so the text is copied into `kind` before it
    // is freed. On failure the raw type name is used.
    char* demangled = abi::__cxa_demangle(typeid(asset).name(), nullptr, nullptr, &status);
    std::string kind = status == 0 && demangled ? demangled : typeid(asset).name();
    std::free(demangled);
    // Drops the namespace: `bw::ConstructionDiggingTask` has its last colons at 2, so the first 4
    // characters go.
    if (const auto colons = kind.rfind("::"); colons != std::string::npos) kind.erase(0, colons + 2);
    return asset.name + " (" + kind + ")";
}

/// A row of the template under `content`, unscaled, that the caller fills.
template <class Row>
Row& AddRow(const Template& prefab, const Ref<Object>& content) {
    // Without a template a bare object is made, which has to be put under `content` separately;
    // `GetOrAdd` then supplies the component that it lacks.
    Object& row = prefab ? prefab.Instantiate(content) : Object::Create("Row");
    if (!prefab && content) row.SetParent(content, Keep::LocalPose);
    row.transform().SetLocalScale(kOne);
    return row.GetOrAdd<Row>();
}

void Clear(const Ref<Object>& content) {
    if (content) content->DestroyChildren();
}

} // namespace

void UIBuildingItem::Refresh() {
    if (!dataObject) return;
    SetText(buildingPhase, dataObject->currentPhaseStep ? Described(*dataObject->currentPhaseStep) : "");
    SetText(buildingState, dataObject->isActive ? "True" : "False");
    SetText(buildingSize, dataObject->project ? CatalogueReading::NameOf(dataObject->project->size) : "");
    Show(dectivateButton, dataObject->isActive);
    Show(activateButton, !dataObject->isActive);
}

void UIBuildingItem::ActivateBuilding() {
    if (!dataObject) return;
    dataObject->isActive = true;
    Refresh();
    // The parameter holds a `Ref<Building>`, the exact type that `SelectTemplate` casts to; with
    // another type the cast would yield null and nothing would be built.
    if (const Ref<UIManager> panels = UIManager::GetInstance())
        panels->OpenPanel(kTemplatePanel, {{std::string(kBuildingParameter), dataObject}});
}

void UIBuildingItem::DeactivateBuilding() {
    if (!dataObject) return;
    dataObject->isActive = false;
    Refresh();
}

void UIPanelCompany::Open() {
    UIPanel::Open();
    Clear(content);
    const Ref<Buildings> registry = Buildings::GetInstance();
    if (!registry) return;
    for (const Ref<Building>& site : registry->buildingSites) {
        if (!site) continue;
        auto& row = AddRow<UIBuildingItem>(buildingUIPrefab, content);
        row.dataObject = site;
        row.Refresh();
    }
}

void UITemplateItem::Refresh() {
    if (!dataObject) return;
    SetText(buildingName, dataObject->templatePath);
    SetText(buildingSize, CatalogueReading::NameOf(dataObject->buildingSize));
    Show(selectButton, dataObject->CanBuild());
}

void UITemplateItem::SelectTemplate() {
    if (dataObject && dataObject->CanBuild() && templateSelection) {
        if (const std::any* site = templateSelection->panelParams.Find(std::string(kBuildingParameter)))
            if (const Ref<Building>* building = std::any_cast<Ref<Building>>(site); building && *building)
                (*building)->StartBuilding();
    }
    // Runs even if nothing was started, so a click leaves the choice either way.
    if (const Ref<UIManager> panels = UIManager::GetInstance()) panels->Back();
}

void UIPanelTempleSelection::Open() {
    UIPanel::Open();
    Clear(content);
    const Ref<Buildings> registry = Buildings::GetInstance();
    if (!registry) return;
    for (const Ref<BuildingObject>& choice : registry->templates) {
        if (!choice) continue;
        auto& row = AddRow<UITemplateItem>(buildingUIPrefab, content);
        row.dataObject = choice;
        // Gives the row access to `panelParams`, which `Open(Params)` has stored before this runs.
        row.templateSelection = *this;
        row.Refresh();
    }
}

void UIVehicleItem::Refresh() {
    // Falls back to the entry's own `objectName` when `objectData` is empty.
    SetText(vehicleName, dataObject.objectData ? dataObject.objectData->name : dataObject.objectName);
    SetText(VehicleCount, std::to_string(dataObject.count));
}

void UIPanelShop::Open() {
    UIPanel::Open();
    Clear(content);
    const Ref<VehiclesManager> vehicles = VehiclesManager::Instance();
    if (!vehicles) return;
    for (const VehicleObjectData& entry : vehicles->vehiclesDataList) {
        auto& row = AddRow<UIVehicleItem>(vehicleUIPrefab, content);
        // A copy, so the row keeps the count as it was at opening.
        row.dataObject = entry;
        row.Refresh();
    }
}

void UIPanelControls::OnEnable() {
    for (const UIVehicleModes& mode : modeButtons) Show(mode.button, false);
    ListenWhileEnabled(Vehicle::OnVehicleActive, this, &UIPanelControls::UpdateControls);
}

// Does nothing while there is no player; `SwitchVehicle` likewise.
void UIPanelControls::SwitchCamera() {
    if (const Ref<Player> player = Player::Instance()) player->SwitchCamera();
}

void UIPanelControls::SwitchVehicle() {
    if (const Ref<Player> player = Player::Instance()) player->SwitchVehicle();
}

} // namespace bw
