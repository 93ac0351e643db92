/*
 * Makes HUD controls follow the machines. The mixer's toggle and the hook's images are refreshed
 * by frame, whereas the flatbed's icon and the trailer toggle are refreshed when KeyUp and
 * ButtonChecker are called. None of these methods changes a machine.
 */
#include "game/hud/driving/machine_indicators.h"

#include "engine/physics/rigidbody.h"
#include "engine/scene/find.h"
#include "engine/widgets/controls/toggle.h"
#include "engine/widgets/graphics/image.h"
#include "game/hud/tracked_site.h"
#include "game/machines/cargo/cargo_container.h"
#include "game/machines/concrete/concrete_mixer.h"
#include "game/machines/loose/joint_connector.h"
#include "game/machines/trailers/trailer_conector.h"
#include "game/machines/trucks/flatbed.h"
#include "game/session/events/events_manager.h"

namespace bw {

// The mixer's pour.

void CementMixerDropButton::OnEnable() {
    ListenWhileEnabled(EventsManager::OnChangeVehicle, this, &CementMixerDropButton::VehicleChanged);
    RefreshVehicle(DrivenVehicle());
}

void CementMixerDropButton::RefreshVehicle(Ref<Vehicle> driven) {
    // Stays empty when the driven vehicle is no mixer, and ShowPouring then shows the toggle as
    // off.
    vehicle = driven.As<ConcreteMixer>();
    ShowPouring();
}

void CementMixerDropButton::VehicleChanged(Vehicle& driven) { RefreshVehicle(driven); }

// A pour also ends by itself, when the drum runs dry, so the toggle follows the mixer rather than the presses.
void CementMixerDropButton::OnLateFrame() { ShowPouring(); }

void CementMixerDropButton::ShowPouring() {
    if (button) button->SetOnSilently(vehicle && vehicle->unloading);
}

// The flatbed's panels.

void UIFlatbedButton::KeyUp() {
    // Replaced only by another flatbed, so after a change to some other vehicle the icon still
    // follows the last flatbed driven.
    if (const Ref<Flatbed> driven = DrivenVehicle().As<Flatbed>()) fb = driven;
    if (!fb || !fb->cargoContainer) return;
    // While it drives the panels do not move, so neither does the icon.
    if (fb->_rigidbody && Length(fb->_rigidbody->velocity()) >= maxOpenSpeed) return;
    const bool isOpen = fb->cargoContainer->isOpen;
    const Ref<Image> shown = isOpen ? open : closed;
    if (open) open->object().SetActive(isOpen);
    if (closed) closed->object().SetActive(!isOpen);
    // The button's target graphic moves with the visible icon, so that its visual feedback is not
    // applied to the hidden one.
    if (button && shown) button->targetGraphic = shown;
}

// The semi-tractor's trailer.

void UISemiTruckButton::ButtonChecker() {
    // Each check starts afresh, so a trailer uncoupled since the last one no longer counts.
    TrailerLowBed = TrailerFlatBed = false;
    nullNumb = 0;
    for (const Ref<Object> trailer : FindAllWithTag("Trailer")) {
        const Ref<TrailerConector> coupling = trailer->GetInChildren<TrailerConector>();
        if (!coupling) continue;
        ++nullNumb;
        if (!coupling->conected) continue;
        (coupling->flatbed ? TrailerFlatBed : TrailerLowBed) = true;
    }
    // This only switches the toggle off. With two trailers found and one flatbed coupled, nullNumb
    // is 2, TrailerFlatBed is true and the toggle is left as it is.
    if (button && (nullNumb == 0 || !(TrailerFlatBed || TrailerLowBed))) button->SetOnSilently(false);
}

// The hook.

void JointConnectorButton::OnEnable() {
    // A connector once found is kept. If the driven vehicle had none, the next enabling searches
    // again.
    if (connector) return;
    if (const Ref<Vehicle> driven = DrivenVehicle()) connector = driven->GetInChildren<JointConnector>();
}

void JointConnectorButton::OnFrame() {
    if (!connector) return;
    const bool holds = bool(connector->curDragableProduct);
    if (imageOn) imageOn->SetActive(holds);
    if (imageOff) imageOff->SetActive(!holds);
}

} // namespace bw
