#pragma once

#include "engine/scene/component.h"

namespace bw {

class Animator;
class CargoContainer;
class ConfigurableJoint;
class LowbedExcavatorTrigger;
class Rigidbody;
class SemiTractor;
class Trailer;
class TrailerCheckBoxes;
class VehicleCameraController;

/// The trigger at a trailer's kingpin. It couples the tractor that backs into it, and works the ramp or the bed.
class TrailerConector : public Component {
public:
    bool flatbed = false; ///< Otherwise it is a lowbed.
    Ref<ConfigurableJoint> jointOfTrailer;
    Ref<Rigidbody> baseConnector;                           ///< The stand that holds the front while uncoupled.
    Ref<Animator> trialerFootAnimator, trialerRampAnimator; ///< Each has the bool "Prepare".
    RefList<Collider> rampColliders;                        ///< Enabled while the ramp is down.
    Ref<TrailerCheckBoxes> checkBoxScript;
    Ref<LowbedExcavatorTrigger> exTrigg;
    Ref<CargoContainer> cargoContainer;
    float camAddedDistance = 10; ///< Metres by which the camera draws back while coupled.

    bool conected = false;
    bool rampDown = false;
    Ref<Trailer> trailer;
    Ref<SemiTractor> tractorScript; ///< While coupled.

    void Disconecting();
    void RampUpDown();
    void SetRampDownTo();
    /// Opens a closed bed; packs and closes an open one.
    void CargoConect();

private:
    void OnStart() override;
    void OnFrame() override;
    void OnTriggerEnter(Collider& other) override;

    void Couple(SemiTractor& tractor, Rigidbody& tractorBody);
    void LetGoOfTractor();
    float BendAngle() const;
    void LowerRamp();
    void RaiseRamp();
    Ref<Trailer> RampTrailer();
    Ref<Rigidbody> Deck();
    void EnableRampColliders() const;
    static void SetHudToggle(std::string_view name, bool on);

    Ref<VehicleCameraController> camCtrl;
    float originCamDist = 0;
    Ref<Rigidbody> rbOfTractor;
    Ref<Rigidbody> rbOfLowbed;  ///< The deck, found when the ramp first moves.
    Ref<Trailer> TrailerScript; ///< The trailer, found when the ramp first moves.
};

} // namespace bw
