#pragma once

#include "engine/scene/component.h"

namespace bw {

class DragableObject;
class Forklift;
class Vehicle;

/// Notices what lies on the forks. It takes hold of a centred load while the mast is tilted back, and lets go of it
/// when the mast tilts forward.
class ForkTrigger : public Component {
public:
    Ref<Forklift> parentForklift;
    RefList<Collider> forkColliders;
    Layer defaultColliderLayer, transportColliderLayer; ///< Of the forks, without and with a load.
    Ref<Transform> newColliderParent;                   ///< Takes the load's colliders.
    Ref<Transform> productsParent;                      ///< Takes the load.
    float mSnapAngle = 0;                               ///< Degrees of the mast below which a load is held.
    float maxForceDistance = 1;                         ///< Metres within which a product is handled.
    float unloadAcceleration = 8;                       ///< Keeps a product in a bed while the forks back out.

    RefList<DragableObject> products; ///< In the trigger, in the order in which they came.
    RefList<DragableObject> snappedProducts;
    bool mIsSnapped = false;
    bool mIsInsideContainer = false;

private:
    /// A collider inside the trigger, with the object that it belonged to when it came.
    struct Occupant {
        Ref<Collider> collider;
        Ref<DragableObject> product;
    };

    void OnStart() override;
    void OnPhysicsStep() override;
    void OnTriggerEnter(Collider& other) override;
    // A collider that is given back to its object inside the trigger shows only here.
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    /// False when the collider was counted already.
    bool Count(Collider& collider, DragableObject& product);
    bool IsCounted(const DragableObject& product) const;
    void Forget(const Ref<DragableObject>& product);
    /// Lets go of what was destroyed, and of what a closed bed of that vehicle now holds.
    void ForgetDeparted(Ref<Vehicle> bedOwner = nullptr);
    void TakeUp(DragableObject& product);
    void HoldBackInBed(DragableObject& product) const;
    bool IsCentred(const DragableObject& product) const;
    void Snap(DragableObject& product);
    void Release(DragableObject& product);
    void SetLoaded(bool loaded);
    void LockCamera(bool locked) const;

    float mUnloadForce = 0; ///< Newtons: the product's mass times `unloadAcceleration`.
    std::vector<Occupant> ObjectsInTrigger;
};

} // namespace bw
