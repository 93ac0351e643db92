/*
 * Links the HUD's pour switch to a concrete plant. ConnectDeler says which plant, TurnOnOff
 * whether the switch is offered, and the toggle then starts or stops that plant. The switch is
 * shown only for a driven mixer.
 */
#include "game/hud/driving/ui_cement_distributor.h"

#include "engine/widgets/controls/toggle.h"
#include "game/construction/stores/concrete_spawn_point.h"
#include "game/machines/concrete/concrete_mixer.h"
#include "game/session/events/events_manager.h"
#include "game/session/events/named_events.h"
#include "game/session/game_controller.h"

namespace bw {
namespace {

bool DrivesMixer() {
    const Ref<GameController> session = GameController::Instance();
    return session && session->currentVehicle.As<ConcreteMixer>();
}

} // namespace

void UICementDistributor::OnEnable() {
    ListenWhileEnabled(EventsManager::OnChangeVehicle, this, &UICementDistributor::VehicleChanged);
    if (toggle) ListenWhileEnabled(toggle->onValueChanged, this, &UICementDistributor::ToggleChanged);
}

void UICementDistributor::VehicleChanged(Ref<Vehicle> vehicle) {
    // The switch belongs to a mixer in the bay: another vehicle hides it, and the mixer brings it back.
    if (button) button->SetActive(isButtonOn && vehicle.As<ConcreteMixer>());
}

void UICementDistributor::TurnOnOff(bool on) {
    // Recorded even when no mixer is driven, so that VehicleChanged can show the switch once one
    // is.
    isButtonOn = on;
    if (button && DrivesMixer()) button->SetActive(on);
}

void UICementDistributor::ConnectDeler(bool on, Ref<ConcreteSpawnPoint> plant) {
    // Only the connected plant can disconnect itself: if B connects before A leaves, A's late call
    // does not drop B.
    if (on) conreteDeler = plant;
    else if (conreteDeler == plant) conreteDeler = nullptr;
}

void UICementDistributor::StopConcrete() {
    // Turning the toggle off reaches the plant through ToggleChanged. A toggle already off would
    // report no change, so the plant is then stopped directly.
    if (toggle && toggle->isOn()) toggle->SetOn(false);
    else if (conreteDeler) conreteDeler->StopAddingCement();
}

void UICementDistributor::ToggleChanged() {
    if (!conreteDeler || !toggle) return;
    if (toggle->isOn()) conreteDeler->AddCement();
    else conreteDeler->StopAddingCement();
}

// Holding the key sends 1 or -1 under eventName, and KeyUp sends 0 to end it.
void UICementDistributor::KeyDown() { Named::SteeringEvent.Run(eventName, isPositive ? 1.f : -1.f); }

void UICementDistributor::KeyUp() { Named::SteeringEvent.Run(eventName, 0.f); }

} // namespace bw
