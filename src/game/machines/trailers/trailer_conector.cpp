#include "game/machines/trailers/trailer_conector.h"

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/find.h"
#include "engine/widgets/controls/toggle.h"
#include "game/hud/notifications/ql_notifications2.h"
#include "game/machines/cargo/cargo_container.h"
#include "game/machines/trailers/semi_tractor.h"
#include "game/machines/trailers/trailer.h"
#include "game/machines/trailers/trailer_check_boxes.h"
#include "game/session/game_controller.h"
#include "game/vehicles/cameras/vehicle_camera_controller.h"

namespace bw {
namespace {

constexpr std::string_view kCouplingTag = "TrailerConector"; ///< Of the tractor's fifth wheel.
constexpr std::string_view kTractorControls = "Canvas/Safearea/SteeringCotainer/SafeArea/SemiTractor/";
constexpr Vec3 kFlatbedKingpin{0, 1.55f, -2.9f}; ///< Where the fifth wheel is on the tractor.
constexpr Vec3 kLowbedKingpin{0, 1.8f, -2.9f};
constexpr float kMostBend = 110; ///< Degrees between tractor and trailer beyond which the coupling gives.

} // namespace

void TrailerConector::OnStart() {
    conected = false;
    const Ref<GameController> session = GameController::Instance();
    camCtrl = session && session->cameraController ? session->cameraController : FindFirst<VehicleCameraController>();
    trailer = GetInParents<Trailer>();
    if (!checkBoxScript) checkBoxScript = GetInChildren<TrailerCheckBoxes>(Inactive::Include);
    EnableRampColliders();
}

void TrailerConector::SetHudToggle(std::string_view name, bool on) {
    // Silently: the toggles send the tractor's actions when the player works them.
    if (const Ref<Object> control = FindObject(std::string(kTractorControls) + std::string(name)))
        if (const Ref<Toggle> toggle = control->Get<Toggle>()) toggle->SetOnSilently(on);
}

// Coupling.

void TrailerConector::OnTriggerEnter(Collider& other) {
    if (conected || other.object().tag != kCouplingTag) return;
    const Ref<Rigidbody> tractorBody = other.object().root().Get<Rigidbody>();
    const Ref<SemiTractor> tractor = other.object().GetInParents<SemiTractor>();
    if (!tractorBody || !tractor || tractor->conected) return;
    Couple(*tractor, *tractorBody);
}

void TrailerConector::Couple(SemiTractor& tractor, Rigidbody& tractorBody) {
    rbOfTractor = tractorBody;
    const Ref<GameController> session = GameController::Instance();
    if (jointOfTrailer) {
        jointOfTrailer->SetConnectedBody(rbOfTractor);
        // Before the level has started, the anchor is still worked out from where the two stand.
        if (session && session->isGUILoaded) jointOfTrailer->autoConfigureConnectedAnchor = false;
        jointOfTrailer->connectedAnchor = flatbed ? kFlatbedKingpin : kLowbedKingpin;
    }
    tractor.SetCoM(true);
    if (flatbed) SetHudToggle("RampButton", false);
    else if (!rampDown) SetHudToggle("RampButton", true);
    tractor.conected = true;
    if (camCtrl) {
        originCamDist = camCtrl->orbitSettings.distance;
        camCtrl->orbitSettings.distance += camAddedDistance;
    }
    if (trialerFootAnimator) trialerFootAnimator->SetBool("Prepare", true);
    if (trailer) trailer->ConnectionChange(true);
    tractorScript = tractor;
    tractor.conector = this;
    conected = true;
    if (baseConnector) baseConnector->SetKinematic(true);
    if (cargoContainer) cargoContainer->SetCarrier(tractor);
    QLNotifications2::Instance().SendNotification(NotificationTypes::TRAILER_CONNECTED);
    SetHudToggle("DisconectButton", true);
}

void TrailerConector::OnFrame() {
    if (!conected) return;
    // A tractor sold while it pulls leaves the trailer standing.
    if (!tractorScript) {
        Disconecting();
        return;
    }
    if (tractorScript->disconectingTriger) Disconecting();
    else if (tractorScript->rampTriger && !flatbed) RampUpDown();
    if (conected && BendAngle() > kMostBend) {
        Disconecting();
        SetHudToggle("DisconectButton", false);
    }
}

float TrailerConector::BendAngle() const {
    if (!tractorScript) return 0;
    const Transform& towed = trailer ? trailer->transform() : object().root().transform();
    return Angle(tractorScript->transform().rotation(), towed.rotation());
}

// Uncoupling.

void TrailerConector::Disconecting() {
    if (!conected) return;
    LetGoOfTractor();
    if (jointOfTrailer) {
        jointOfTrailer->autoConfigureConnectedAnchor = true;
        jointOfTrailer->SetConnectedBody(nullptr);
    }
    if (trialerFootAnimator) trialerFootAnimator->SetBool("Prepare", false);
    if (trailer) trailer->ConnectionChange(false);
    rbOfTractor = nullptr;
    conected = false;
    if (cargoContainer) cargoContainer->SetCarrier(nullptr);
    if (camCtrl) camCtrl->orbitSettings.distance = originCamDist;
    SetHudToggle("RampButton", false);
    // The stand holds the front up until a tractor comes again.
    if (baseConnector) baseConnector->SetKinematic(true);
    if (jointOfTrailer) jointOfTrailer->SetConnectedBody(baseConnector);
}

void TrailerConector::LetGoOfTractor() {
    const Ref<SemiTractor> tractor = tractorScript;
    tractorScript = nullptr;
    if (!tractor) return;
    tractor->conected = false;
    tractor->disconectingTriger = false;
    // A request left by a flatbed must not work the ramp of the next lowbed.
    tractor->rampTriger = false;
    tractor->SetCoM(false);
    if (tractor->conector.get() == this) tractor->conector = nullptr;
}

// The ramp and the bed.

void TrailerConector::RampUpDown() {
    if (!tractorScript) return;
    tractorScript->rampTriger = false;
    if (!trialerRampAnimator) return;
    const bool prepared = trialerRampAnimator->GetBool("Prepare");
    if (!prepared && !rampDown) LowerRamp();
    else if (prepared && rampDown) RaiseRamp();
    else return; // Still moving.
    After(0.5f, [this] { SetRampDownTo(); });
}

void TrailerConector::LowerRamp() {
    trialerRampAnimator->SetBool("Prepare", true);
    if (checkBoxScript && checkBoxScript->isBlocked) checkBoxScript->UnBlockCargo();
    if (const Ref<Trailer> towed = RampTrailer()) towed->Raise(false);
    if (const Ref<Rigidbody> deck = Deck()) deck->SetKinematic(true);
}

void TrailerConector::RaiseRamp() {
    trialerRampAnimator->Play("Prepare 1");
    trialerRampAnimator->SetBool("Prepare", false);
    if (const Ref<Trailer> towed = RampTrailer()) towed->Raise(true);
    if (checkBoxScript && !checkBoxScript->isBlocked) checkBoxScript->BlockCargo();
    if (const Ref<Rigidbody> deck = Deck()) deck->SetKinematic(false);
    if (exTrigg) exTrigg->SizeColliderDown();
}

Ref<Trailer> TrailerConector::RampTrailer() {
    // Looked up on first use, so that the ramp works whether or not this connector has started yet.
    if (!TrailerScript) TrailerScript = GetInParents<Trailer>();
    return TrailerScript;
}

Ref<Rigidbody> TrailerConector::Deck() {
    if (rbOfLowbed || !trailer) return rbOfLowbed;
    // A locked machine hangs below the trailer too: its bodies are its own, and must never be taken for the deck's.
    for (const Ref<Object>& child : trailer->object().children()) {
        const Ref<Rigidbody> body = child->GetInChildren<Rigidbody>(Inactive::Include);
        if (body && body->GetInParents<Vehicle>().get() == static_cast<Vehicle*>(trailer.get())) {
            rbOfLowbed = body;
            break;
        }
    }
    return rbOfLowbed;
}

void TrailerConector::SetRampDownTo() {
    rampDown = !rampDown;
    EnableRampColliders();
}

void TrailerConector::EnableRampColliders() const {
    for (const Ref<Collider>& ramp : rampColliders)
        if (ramp) ramp->SetEnabled(rampDown);
}

void TrailerConector::CargoConect() {
    if (!cargoContainer) return;
    CargoContainer& bed = *cargoContainer;
    if (!bed.isOpen) {
        bed.Open();
        return;
    }
    try {
        bed.PackCargo(true);
    } catch (const CargoContainer::NoCargoSpaceException&) {
        // What found room is laid out; the rest is strapped down where it lies.
    } catch (const CargoContainer::BadCargoDataException&) {
        QLNotifications2::Instance().SendNotification(NotificationTypes::CANT_CLOSE);
        return;
    }
    bed.ConnectJoints();
}

} // namespace bw
