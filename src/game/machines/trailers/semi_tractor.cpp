#include "game/machines/trailers/semi_tractor.h"

#include "engine/physics/rigidbody.h"
#include "game/hud/notifications/ql_notifications2.h"
#include "game/machines/trailers/trailer_conector.h"
#include "game/vehicles/driving/vehicle_controller.h"

namespace bw {

void SemiTractor::OnCreate() {
    SetUp();
    if (!defaultCoM && controller) defaultCoM = controller->centerOfMass;
    conected = false;
}

void SemiTractor::ReceiveInput(const std::string& name, float /*value*/) {
    // A parked tractor must not work the trailer of the one that is driven.
    if (isPaused || !conected) return;
    if (name == "TrailerDisconect") {
        conected = false;
        disconectingTriger = true;
        QLNotifications2::Instance().SendNotification(NotificationTypes::TRAILER_DISCONNECTED);
    } else if (name == "TrailerRampOpenCloses") {
        if (conector && conector->flatbed) conector->CargoConect();
        // A lowbed's connector works its ramp at its next frame.
        rampTriger = true;
    }
}

void SemiTractor::ModeChanged(VehicleState mod) {
    if (mod == VehicleState::Active) PrepareToWork();
    else PrepareToDrive();
}

void SemiTractor::PrepareToWork() {
    if (_rigidbody) _rigidbody->SetKinematic(true);
}

bool SemiTractor::PrepareToDrive() {
    if (_rigidbody) _rigidbody->SetKinematic(false);
    return true;
}

void SemiTractor::SetCoM(bool connected) {
    const Ref<Transform> point = connected ? coMWhenConnected : defaultCoM;
    if (controller) controller->centerOfMass = point;
    if (!_rigidbody) return;
    // The body's centre of mass is unscaled, along the vehicle's own axes.
    const Vec3 local =
        point ? transform().InverseTransformDirection(point->position() - transform().position()) : kZero;
    _rigidbody->SetCenterOfMass(local);
}

} // namespace bw
