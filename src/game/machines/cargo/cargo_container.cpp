/*
 * Keeps a record of the colliders lying in the bed and derives from it which objects and bodies
 * are loaded and how much floor they take. Trigger entries pass through LooseObjectOf into
 * AddToCargo; exits and the sweep in OnLateFrame shrink the record again. cargoDragableObj follows
 * occupants with one entry per object, so both have to change together. The quantity comes from a
 * trial run of PackCargo, which rebuilds packingList and may start the sweep itself.
 */
#include "game/machines/cargo/cargo_container.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "game/hud/notifications/ql_notifications2.h"
#include "game/machines/loose/dragable_object.h"
#include "game/session/events/named_events.h"
#include "game/vehicles/vehicle.h"

namespace bw {
namespace {

/// More than full: what the fill reads when something does not fit.
constexpr float kOverfull = 1.01f;

// Triggers and colliders without a rigidbody, such as plain scenery, never count as cargo.
Ref<DragableObject> LooseObjectOf(const Collider& collider) {
    if (collider.isTrigger() || !collider.attachedRigidbody()) return nullptr;
    return collider.object().GetInParents<DragableObject>();
}

} // namespace

// What lies in the bed.

bool CargoContainer::Holds(const DragableObject& piece) const {
    return std::ranges::any_of(occupants, [&](const Occupant& o) { return o.piece.get() == &piece; });
}

// A null body is refused first, since it would otherwise equal the empty _rigidbody of a piece
// that has none.
bool CargoContainer::Holds(Ref<Rigidbody> body) const {
    return body &&
           std::ranges::any_of(occupants, [&](const Occupant& o) { return o.piece && o.piece->_rigidbody == body; });
}

// Occupants has one entry per collider, so a crate with three colliders inside the trigger still
// comes out once.
RefList<DragableObject> CargoContainer::Pieces() const {
    RefList<DragableObject> pieces;
    for (const Occupant& occupant : occupants)
        if (occupant.piece) AddUnique(pieces, occupant.piece);
    return pieces;
}

RefList<Rigidbody> CargoContainer::cargo() const {
    RefList<Rigidbody> bodies;
    for (const Ref<DragableObject>& piece : Pieces())
        if (piece->_rigidbody) AddUnique(bodies, piece->_rigidbody);
    return bodies;
}

void CargoContainer::OnTriggerEnter(Collider& other) {
    if (const Ref<DragableObject> piece = LooseObjectOf(other)) AddToCargo(other, *piece);
}

// OnTriggerStay leads here too, so repeated calls for a known collider must change nothing.
void CargoContainer::AddToCargo(Collider& collider, DragableObject& piece) {
    // Each collider is noted once, with its object: while the bed is closed it lies elsewhere in the hierarchy.
    if (std::ranges::any_of(occupants, [&](const Occupant& o) { return o.collider.get() == &collider; })) return;
    // Asked before the push, because afterwards the piece would always be held and no arrival
    // would be noticed.
    const bool arrived = !Holds(piece);
    occupants.push_back({collider, piece});
    if (!arrived) return;
    AddUnique(cargoDragableObj, Ref<DragableObject>(piece));
    if (!isOpen) return;
    try {
        // A trial run that moves nothing; it is made for the exception that tells whether the new
        // load still fits.
        PackCargo(false);
    } catch (const NoCargoSpaceException&) {
        QLNotifications2::Instance().SendNotification(NotificationTypes::NO_CARGO_SPACE);
    } catch (const BadCargoDataException&) {
    }
}

void CargoContainer::OnTriggerExit(Collider& other) {
    if (transporting || other.isTrigger()) return;
    const auto found = std::ranges::find_if(occupants, [&](const Occupant& o) { return o.collider.get() == &other; });
    if (found == occupants.end()) return;
    // Copied out, since erasing the occupant below would leave a reference into it dangling.
    const Ref<DragableObject> piece = found->piece;
    // What the bed holds moves with it; a collider that has joined the vehicle's body does not leave.
    if (piece && Contains(fixedPieces, piece)) return;
    occupants.erase(found);
    // An object leaves with its last collider.
    if (piece && !Holds(*piece)) RemoveFirst(cargoDragableObj, piece);
    AnnounceQuantity();
}

void CargoContainer::Forget(const Ref<DragableObject>& piece) {
    std::erase_if(occupants, [&](const Occupant& o) { return o.piece == piece; });
    RemoveFirst(cargoDragableObj, piece);
}

// Order matters here: AnnounceQuantity can come back to this method through CargoPercentage,
// PackCargo and BuildPackingList. The vanished occupants are erased by then, so the nested call
// returns at the first check instead of recursing without end.
void CargoContainer::ForgetVanished() {
    const auto vanished = [&](const Occupant& o) {
        if (!o.piece || !o.collider) return true;
        return isOpen && !Contains(fixedPieces, o.piece) && !o.collider->activeAndEnabled();
    };
    if (!std::ranges::any_of(occupants, vanished)) return;
    std::erase_if(occupants, vanished);
    // Empty references go first, because the next step dereferences each one that is left.
    RemoveEmpty(cargoDragableObj);
    std::erase_if(cargoDragableObj, [&](const Ref<DragableObject>& piece) { return !Holds(*piece); });
    RemoveEmpty(fixedPieces);
    AnnounceQuantity();
}

void CargoContainer::AnnounceQuantity() {
    const Ref<Vehicle> owner = object().root().Get<Vehicle>();
    // Working out the percentage takes a whole trial packing, so it is done only for an owner and
    // an event that exist.
    if (owner && Named::ChangedCargoQuantity.Find()) Named::ChangedCargoQuantity.Run(*owner, CargoPercentage());
}

float CargoContainer::CargoPercentage() {
    try {
        PackCargo(false);
    } catch (const NoCargoSpaceException&) {
        return kOverfull;
    } catch (const BadCargoDataException&) {
        return 0;
    }
    float taken = 0;
    // Kinematic pieces, which PackCargo skips when placing, are still in packingList and count as
    // taken floor. Two pieces of 1 by 1.5 on a floor of 2.5 by 6 give 3 / 15 = 0.2.
    for (const Ref<DragableObject>& piece : packingList) {
        const Vec2 footprint = Footprint(*piece);
        taken += footprint.x * footprint.y;
    }
    return DivideOrZero(taken, packingSpace.x * packingSpace.y);
}

void CargoContainer::OnLateFrame() {
    ForgetVanished();
    straps.Draw(lineRenderers);
}

} // namespace bw
