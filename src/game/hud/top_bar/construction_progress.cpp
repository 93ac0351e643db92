#include "game/hud/top_bar/construction_progress.h"

#include "engine/widgets/controls/slider.h"
#include "engine/widgets/graphics/text.h"
#include "game/construction/building/building.h"
#include "game/construction/sites/on_map_area.h"
#include "game/hud/tracked_site.h"
#include "game/session/events/events_manager.h"
#include "game/session/events/named_events.h"
#include "game/session/events/ql_event_system.h"
#include "game/vehicles/vehicle.h"

namespace bw {
namespace {

/// Writes the step's name only when it changes, so that a text the player is reading does not flicker.
void NameStep(const Ref<Text>& text, const Ref<ConstructionTask>& task) {
    if (!text || !task) return;
    const std::string name = StepName(task);
    if (text->text() != name) text->SetText(name);
}

} // namespace

void ConstructionProgress::OnEnable() {
    if (!QlEventSystem::Instance()) return;
    ListenWhileEnabled(EventsManager::OnConstructionProgress, this, &ConstructionProgress::UpdateText);
    if (Named::ProjectInitialized.Find())
        ListenWhileEnabled(Named::ProjectInitialized(), this, &ConstructionProgress::ShowFrame);
    if (Named::ProjectFinished.Find())
        ListenWhileEnabled(Named::ProjectFinished(), this, &ConstructionProgress::HideFrame);
    if (Named::ChangedCargoQuantity.Find())
        ListenWhileEnabled(Named::ChangedCargoQuantity(), this, &ConstructionProgress::ChangecQuantity);
    if (Named::ChangedVehicle.Find())
        ListenWhileEnabled(Named::ChangedVehicle(), this, &ConstructionProgress::VehicleChanged);
    if (const Ref<Building> building = TrackedBuilding()) building->SendTaskProgressEvent();
}

void ConstructionProgress::ShowFrame(Ref<Plot> /*plot*/) {
    if (frame) frame->SetActive(true);
}

void ConstructionProgress::HideFrame(Ref<Plot> /*plot*/) {
    if (frame) frame->SetActive(false);
}

void ConstructionProgress::UpdateText(int building, float f, Ref<ConstructionTask> task) {
    if (frame && !frame->activeSelf()) frame->SetActive(true);
    if (percentageText) percentageText->SetText(PercentLabel(f));
    if (percentageSlider) percentageSlider->SetNormalizedValue(f);
    if (building == -1) {
        if (const Ref<OnMapArea> site = TrackedSite(); site && taskName) taskName->SetText(site->object().name);
    } else {
        NameStep(taskName, task);
    }
}

void ConstructionProgress::VehicleChanged(Vehicle& vehicle) {
    if (cargoSlider) cargoSlider->SetValue(vehicle.GetCargoPercentage());
}

void ConstructionProgress::ChangecQuantity(Vehicle& /*vehicle*/, float percent) {
    if (cargoSlider && DrivenVehicle()) cargoSlider->SetValue(percent);
}

void TextUpdater::OnEnable() {
    ListenWhileEnabled(EventsManager::OnConstructionProgress, this, &TextUpdater::UpdateText);
}

void TextUpdater::UpdateText(int /*building*/, float f, Ref<ConstructionTask> task) {
    if (percentage) percentage->SetText(PercentLabel(f));
    NameStep(taskName, task);
}

} // namespace bw
