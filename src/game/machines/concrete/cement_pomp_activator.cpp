// The pump's hopper: a mixer's chute in it hands the mixer's pour point to the end of the pump's hose.
#include "game/machines/concrete/cement_pomp_activator.h"

#include "engine/physics/collider.h"
#include "game/ground/materials/cement_dropper.h"
#include "game/hud/notifications/ql_notifications2.h"
#include "game/machines/concrete/cement_pomp.h"
#include "game/machines/concrete/concrete_mixer.h"
#include "game/session/events/named_events.h"
#include "game/session/game_controller.h"

namespace bw {
namespace {

constexpr std::string_view kChuteTag = "CementMixerOut";
constexpr std::string_view kWaiting = "WaitAndDisconnect";
constexpr std::string_view kParticles = "CementParticles";

} // namespace

void CementPompActivator::OnStart() { motherVehicle = GetInParents<CementPomp>(Inactive::Include); }

void CementPompActivator::OnTriggerEnter(Collider& other) {
    // While a chute is held, no other collider may take its place or cancel its leaving; its own return only cancels.
    if (connectedCollider) {
        if (connectedCollider.get() == &other) CancelWait();
        return;
    }
    if (other.object().tag != kChuteTag) return;
    if (const Ref<CementDropper> dropper = other.object().GetInChildren<CementDropper>(Inactive::Include))
        Connect(other, *dropper);
}

void CementPompActivator::OnTriggerExit(Collider& other) {
    if (connectedCollider.get() == &other) ChuteLeft();
}

void CementPompActivator::ChuteLeft() {
    if (!connectedCollider || waitingToDisconnect) return;
    StartRoutine(kWaiting, WaitAndDisconnect());
}

void CementPompActivator::CancelWait() {
    StopRoutine(kWaiting);
    waitingToDisconnect = false;
}

Routine CementPompActivator::WaitAndDisconnect() {
    waitingToDisconnect = true;
    // A pump that swings its own hopper away keeps the mixer until the player leaves the pump.
    while (true) {
        const Ref<GameController> session = GameController::Instance();
        if (!session || session->currentVehicle != Ref<Vehicle>(motherVehicle)) break;
        co_await EndOfFrame();
    }
    waitingToDisconnect = false;
    if (connectedCollider) Disconnect(*connectedCollider);
}

void CementPompActivator::Connect(Collider& chute, CementDropper& dropper) {
    connectedCollider = Ref<Collider>(&chute);
    dirObject = Ref<CementDropper>(&dropper);
    dropper.connectedVehicle = motherVehicle;
    if (targetToDir) dropper.object().SetParent(targetToDir);
    const Ref<ConcreteMixer> mixer = chute.GetInParents<ConcreteMixer>();
    if (!mixer) return;
    if (motherVehicle) motherVehicle->connectedCementMixer = mixer;
    mixer->OnConnectToPomp();
    mixer->isConnectedToPomp = true;
    dropper.transform().SetLocalPose({});
    if (const Ref<Object> particles = dropper.object().Find(kParticles)) {
        particlesPose = {particles->transform().localPosition(), particles->transform().localRotation()};
        particles->transform().SetLocalPose({});
    }
    QLNotifications2::Instance().SendNotification(NotificationTypes::CEMENT_POMP_CONECTED);
    mixer->ChangeSteeringToWorkMode();
    Named::ChangedCargoQuantity.Run(*mixer, mixer->GetCargoPercentage());
}

void CementPompActivator::DisconnectMixer() {
    CancelWait();
    if (connectedCollider) Disconnect(*connectedCollider);
}

void CementPompActivator::Disconnect(Collider& chute) {
    if (chute.object().tag != kChuteTag) return;
    const Ref<ConcreteMixer> mixer = motherVehicle ? motherVehicle->connectedCementMixer : nullptr;
    if (dirObject) {
        dirObject->connectedVehicle = dirObject->motherVehicle;
        if (const Ref<Object> particles = dirObject->object().Find(kParticles))
            particles->transform().SetLocalPose(particlesPose);
    }
    if (mixer) {
        mixer->isConnectedToPomp = false;
        // Back to the lip of its chute as it is unfolded now, not to where the pour point began.
        mixer->RefreshDropperPosition();
        motherVehicle->connectedCementMixer = nullptr;
    } else if (dirObject) {
        ReturnDropper();
    }
    QLNotifications2::Instance().SendNotification(NotificationTypes::CEMENT_POMP_DISCONECTED);
    dirObject = nullptr;
    connectedCollider = nullptr;
}

void CementPompActivator::ReturnDropper() {
    dirObject->object().SetParent(dirObject->dirParent);
    dirObject->transform().SetLocalPosition(dirObject->dirPosition);
}

} // namespace bw
