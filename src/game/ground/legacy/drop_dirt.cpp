/*
 * Turns contacts and direct calls into digs, dirt drops and concrete pours, through the droppers
 * found on its object at the start. A first touch digs with a fixed radius, and the radius
 * answered feeds the next dig while the contact lasts. Dig and Dig2 look straight down instead and
 * share rad, which a successful Drop replaces. Digging works without any dropper.
 */
#include "game/ground/legacy/drop_dirt.h"

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "game/construction/building/building.h"
#include "game/ground/ground.h"
#include "game/ground/materials/cement_dropper.h"
#include "game/ground/materials/dirt_dropper.h"
#include "game/ground/pit/building_ground.h"

namespace bw {
namespace {

constexpr std::string_view kBuildingGroundTag = "BuildingGround";
constexpr float kContactDepth = 1;   ///< Metres below itself that a touch digs to.
constexpr float kContactRadius = 0.6f;
constexpr float kDigBelowDepth = -8; ///< The world height down to which a dig from above may go.

Ref<Ground> GroundOf(const Ref<Collider>& collider) { return collider ? collider->Get<Ground>() : nullptr; }

} // namespace

void DropDirt::OnStart() {
    dd = Get<DirtDropper>();
    cd = Get<CementDropper>();
}

void DropDirt::DigAt(Vec3 point, Ground& ground, float radius) {
    // Dirt that the dropper later puts into a container is booked to the construction dug here.
    if (dd && ground.build) dd->building = ground.build->constructionID;
    const Vec3 own = transform().position();
    // The depth limit moves with the digger: from a height of 3 it digs down to 2.
    frad = ground.Dig(point, own, 0, tmpQuantity, own.y - kContactDepth, radius);
}

void DropDirt::OnContactEnter(const Contact& contact) {
    const Ref<Ground> ground = GroundOf(contact.other);
    if (ground && !contact.points.empty()) DigAt(contact.points.front().point, *ground, kContactRadius);
}

void DropDirt::OnContactStay(const Contact& contact) {
    const Ref<Ground> ground = GroundOf(contact.other);
    if (ground && !contact.points.empty() && contact.other->object().tag == kBuildingGroundTag)
        DigAt(contact.points.front().point, *ground, frad);
}

void DropDirt::Dig() {
    const Vec3 own = transform().position();
    const std::optional<RaycastHit> hit = Physics::Raycast(own, kDown);
    const Ref<Ground> ground = hit ? GroundOf(hit->collider) : nullptr;
    if (!ground) return;
    if (dd && ground->build) dd->building = ground->build->constructionID;
    ground->Dig(hit->point, own, 1, tmpQuantity, kDigBelowDepth, rad);
}

void DropDirt::Dig2() {
    const std::optional<RaycastHit> hit = Physics::Raycast(transform().position(), kDown);
    if (!hit || !hit->collider) return;
    // Searches the parents too, while GroundOf looks only on the collider's own object.
    if (const Ref<BuildingGround> ground = hit->collider->GetInParents<BuildingGround>()) ground->Dig2(transform(), rad);
}

float DropDirt::Drop() {
    if (!dd) return 0;
    dd->isDropping = true;
    // Must be set before the drop, which reads it.
    dd->quantityPerDrop = tmpQuantity;
    const float dropped = dd->DoADrop();
    if (dropped > 0) rad = dropped;
    return dropped;
}

void DropDirt::DropConcrete() {
    // At 100 litres a second, a frame of 0.02 seconds pours 2 litres.
    if (cd) cd->DoADrop(cementQuantity * Time::Delta());
}

} // namespace bw
