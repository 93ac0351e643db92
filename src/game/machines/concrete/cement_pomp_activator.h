#pragma once

#include "engine/scene/component.h"

namespace bw {

class CementDropper;
class CementPomp;

/// The trigger on a pump's hopper. While a mixer's chute is in it, that mixer's concrete leaves by the pump's hose.
class CementPompActivator : public Component {
public:
    Ref<Object> targetToDir; ///< The mount at the end of the hose.

    Ref<CementDropper> dirObject;    ///< The mixer's pour point, while it is held.
    Ref<Collider> connectedCollider; ///< The mixer's chute.
    bool waitingToDisconnect = false;

    void DisconnectMixer();
    void Disconnect(Collider& chute);
    /// The chute has left the hopper, or the hopper has been switched off under it.
    void ChuteLeft();

private:
    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    void Connect(Collider& chute, CementDropper& dropper);
    void ReturnDropper();
    void CancelWait();
    Routine WaitAndDisconnect();

    Ref<CementPomp> motherVehicle;
    Pose particlesPose; ///< Local, as they were on the mixer.
};

} // namespace bw
