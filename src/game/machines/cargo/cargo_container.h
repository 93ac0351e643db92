#pragma once

#include "game/machines/cargo/cargo_straps.h"

namespace bw {

class ConnectingVehicle;
class DragableObject;
class Rigidbody;

/// The bed of a truck or trailer, on the object of its trigger. It knows the loose objects that lie in it, lays them
/// out on its floor, and makes them part of the vehicle while it is closed.
class CargoContainer : public Component {
public:
    /// Why a load cannot be packed.
    class PackingFailure : public std::runtime_error {
        using std::runtime_error::runtime_error;
    };
    class NoCargoSpaceException : public PackingFailure {
    public:
        explicit NoCargoSpaceException(std::string name)
            : PackingFailure("The cargo does not fit"), cargoName(std::move(name)) {}
        /// Of the product that found no room; empty for anything else.
        const std::string& CargoName() const { return cargoName; }

    private:
        std::string cargoName;
    };
    class BadCargoDataException : public PackingFailure {
    public:
        BadCargoDataException() : PackingFailure("A piece of cargo has no footprint") {}
    };

    LayerMask productsMask;           ///< What a restored bed looks for.
    RefList<Collider> cargoColliders; ///< The bed's own floor and walls.
    Ref<Collider> cargoTrigger;
    Ref<Rigidbody> jointsContainerRigidbody;
    Ref<ConnectingVehicle> vehicle;      ///< Takes the cargo on. A trailer's is its tractor.
    RefList<LineRenderer> lineRenderers; ///< One for each strap anchor.
    Ref<Transform> packingOrigin;        ///< The floor's corner with the least x and z.
    Vec2 packingSpace;                   ///< Metres along the origin's x and z.
    Ref<Transform> temporaryParent;      ///< Holds the cargo's colliders while the bed is closed.

    bool isOpen = false;
    bool transporting = false; ///< The vehicle is being teleported, so nothing counts as leaving.
    RefList<DragableObject> cargoDragableObj;

    /// Whether this body lies in the bed.
    bool Holds(Ref<Rigidbody> body) const;
    /// The bodies that do.
    RefList<Rigidbody> cargo() const;
    /// The share of the floor that is taken; 1.01 when not everything fits.
    float CargoPercentage();

    void AddToCargo(Collider& collider, DragableObject& piece);
    /// Finds a place for every piece, largest first, and puts it there if `adjustTransforms`. Throws a
    /// `PackingFailure`.
    void PackCargo(bool adjustTransforms);
    /// The same, for callers that can do nothing about a failure. False after one.
    bool TryPackCargo(bool adjustTransforms);
    /// Closes the bed. What was packed last is strapped down a second later.
    void ConnectJoints();
    /// Opens the bed, and lays its cargo out. Throws a `BadCargoDataException`, once the bed is open.
    void DisconectAllJoints();
    /// The same, for callers that can do nothing about a failure.
    void Open();
    /// Opens the bed and stops `jointsContainerRigidbody`, after the vehicle was caught running away.
    void Spill();
    void ClearRopes() { straps.Clear(); }
    /// Runs the vehicle's teleport, and lays the loose cargo out again where the bed now is.
    void CarryThrough(const std::function<void()>& move);
    /// Hands what the closed bed holds over to another vehicle, or to none: a trailer's to the tractor that pulls it.
    void SetCarrier(Ref<ConnectingVehicle> carrier);
    /// Finds the cargo again, and straps it down unless "CargoStatus" says that the bed was open.
    void LoadVariables(const OrderedMap<std::string, std::string>& variables);

private:
    /// A collider inside the trigger, with the object that it belonged to when it came.
    struct Occupant {
        Ref<Collider> collider;
        Ref<DragableObject> piece;
    };

    void OnTriggerEnter(Collider& other) override;
    // A collider that is given back to its object inside the trigger shows only here.
    void OnTriggerStay(Collider& other) override { OnTriggerEnter(other); }
    void OnTriggerExit(Collider& other) override;
    void OnLateFrame() override;

    bool Holds(const DragableObject& piece) const;
    RefList<DragableObject> Pieces() const;
    void Forget(const Ref<DragableObject>& piece);
    /// An open bed also lets go of what was hidden or destroyed, which sends no exit.
    void ForgetVanished();
    void AnnounceQuantity();

    void BuildPackingList();
    /// Metres across and along the bed of the piece as the bed lays it out, before any turn to make it fit.
    Vec2 Footprint(const DragableObject& piece) const;
    bool LiesOutside(const DragableObject& piece) const;
    void PutInPlace(DragableObject& piece, Vec2 center, bool turned) const;

    Routine Close();
    Routine Reload(bool wasOpen);
    RefList<Collider> CollidersWithin() const;
    void SetCargoKinematic();
    void Fix(DragableObject& piece);
    void Release(DragableObject& piece);
    void PieceTakenAway(DragableObject& piece);

    std::vector<Occupant> occupants;
    RefList<DragableObject> packingList;
    RefList<DragableObject> fixedPieces;
    RefList<Rigidbody> stoppedBodies; ///< Made kinematic by this bed.
    CargoStraps straps;
};

} // namespace bw
