#pragma once

#include "engine/scene/component.h"

namespace bw {

class DragableObject;
class Forklift;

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
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    void Count(Collider& collider);
    void ForgetDeparted();
    void HoldBackInBed(DragableObject& product) const;
    bool IsCentred(const DragableObject& product) const;
    void Snap(DragableObject& product);
    void Release(DragableObject& product);
    void SetLoaded(bool loaded);

    std::vector<Occupant> ObjectsInTrigger;
};

} // namespace bw
