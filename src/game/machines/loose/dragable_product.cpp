/*
 * Adds to a loose object what a bought piece needs: a place in the session's productsList for as
 * long as it exists, the `used` mark while it is held, and a fixed centre of mass. The overrides
 * call the base class as well, which does the connecting and finds the body.
 */
#include "game/machines/loose/dragable_product.h"

#include "engine/physics/rigidbody.h"
#include "game/construction/building/building.h"
#include "game/hud/map/map_icon_point.h"
#include "game/session/game_controller.h"

namespace bw {
namespace {

constexpr float kMovedCentre = 1e-10f; ///< Squared metres by which the centre of mass may drift before it is reset.

} // namespace

void DragableProduct::OnCreate() {
    DragableObject::OnCreate();
    // The base must have run, as it finds `_rigidbody`. The centre is read before packing can
    // shift it.
    if (_rigidbody) startCOM = _rigidbody->centerOfMass();
    if (const Ref<GameController> session = GameController::Instance()) session->productsList.push_back(*this);
}

void DragableProduct::OnDestroy() {
    if (const Ref<GameController> session = GameController::Instance())
        std::erase_if(session->productsList,
                      [this](const Ref<DragableProduct>& listed) { return listed.ticket() == ticket(); });
    DragableObject::OnDestroy();
}

void DragableProduct::InitMark(MapIconPoint& mark) {
    DragableObject::InitMark(mark);
    // MakeMapMarker refreshes the marker right after this call, so the type has to be set here.
    mark.type = MapIconPoint::MapIconType::PRODUCT;
}

void DragableProduct::OnConnect(bool transport) {
    DragableObject::OnConnect(transport);
    used = true;
}

void DragableProduct::OnDisconnect() {
    connectedVehicle = nullptr;
    used = false;
    DragableObject::OnDisconnect();
}

void DragableProduct::OnFrame() {
    DragableObject::OnFrame();
    // Packing and unpacking move the colliders, which moves the centre of mass with them.
    if (!_rigidbody) return;
    const Vec3 wanted = startCOM + centerOfMassOffset;
    // The limit is a drift of about 0.01 millimetres, so an undisturbed body is not written to
    // each frame.
    if (DistanceSquared(_rigidbody->centerOfMass(), wanted) >= kMovedCentre) _rigidbody->SetCenterOfMass(wanted);
}

bool DragableProduct::DeliverToConstr(Building& building) {
    const Vec3 place = building.GetProductSpawnPoint(product);
    // A zero vector means that the building has no place for this product, and the piece stays
    // untouched.
    if (place == Vec3{}) return false;
    transform().SetPose({place, building.transform().rotation()});
    isInStoreBorders = false;
    return true;
}

} // namespace bw
