/*
 * Gives the body the marker's position, converted to the object's local space, every late frame.
 */
#include "game/scenery/set_center_of_mass.h"

#include "engine/physics/rigidbody.h"

namespace bw {

void SetCenterOfMass::OnLateFrame() {
    Ref<Rigidbody> body = Get<Rigidbody>();
    if (!body || !newCoM) return;
    body->SetCenterOfMass(transform().InverseTransformPoint(newCoM->transform().position()));
}

} // namespace bw
