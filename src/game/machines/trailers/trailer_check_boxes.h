#pragma once

#include "engine/scene/component.h"

// The parts of a lowbed that lock a machine onto its deck.
namespace bw {

class BoxCollider;
class Vehicle;

/// Widens the ramp and the deck while an excavator is near, whose tracks overhang them.
class LowbedExcavatorTrigger : public Component {
public:
    Ref<BoxCollider> rampColl, lowbedColl1, lowbedColl2;

    void SizeColliderUp() { SetWidth(1.3f); }
    void SizeColliderDown() { SetWidth(1); }

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void SetWidth(float width) const;
};

/// One of the places on the deck that the machine must cover.
class TrailerCheckBox : public Component {
public:
    bool active = false;

private:
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

/// The lock. It takes hold of a machine that covers every check box, and makes it part of the trailer.
class TrailerCheckBoxes : public Component {
public:
    RefList<TrailerCheckBox> box;
    Ref<LowbedExcavatorTrigger> trigg;
    Ref<Transform> temporaryParent; ///< Holds the machine's colliders while it is locked.
    Ref<Transform> loadCastPoint;   ///< A machine on the deck is within a metre of this.

    Ref<Transform> cargo;
    bool isBlocked = false;
    bool canBlock = false; ///< Armed. A machine that was let go must drive off before it is locked again.

    /// Whether that vehicle stands on the deck.
    bool CheckVehicle(const Vehicle& v) const;
    void BlockCargo();
    /// False when nothing was locked.
    bool UnBlockCargo();
    void SwitchFakeWheels(bool enable) const;

private:
    struct MovedPart {
        Ref<Object> part, parent;
        Pose localPose;
    };

    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    bool AllBoxesActive() const;
    /// A machine that was sold or scrapped while locked frees the lock.
    void ForgetVanishedCargo();
    void MoveColliders(Vehicle& carried);

    std::vector<MovedPart> previousParents;
};

/// Arms the lock again when a machine drives off: out of its back, which faces the ramps.
class TrailerOutTrigger : public Component {
public:
    Ref<TrailerCheckBoxes> checkBoxesScript;
    Ref<LowbedExcavatorTrigger> exTrigg;

private:
    void OnTriggerExit(Collider& other) override;
};

} // namespace bw
