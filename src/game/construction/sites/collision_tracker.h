#pragma once

#include "engine/scene/component.h"

namespace bw {

/// Lists the solid colliders that are in its trigger or touch its object.
class CollisionTracker : public Component {
public:
    RefList<Collider> ignoreColliders;
    RefList<Collider> colliders; ///< One that does both is listed twice.

    int counter() const { return Count(colliders); }

private:
    /// A collider that both enters and touches is listed twice.
    void Track(Collider& collider);
    void Untrack(Collider& collider);

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void OnContactEnter(const Contact& contact) override;
    void OnContactExit(const Contact& contact) override;
};

} // namespace bw
