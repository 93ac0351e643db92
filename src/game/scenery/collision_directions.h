#pragma once

#include "engine/core/containers.h"
#include "engine/scene/component.h"

namespace bw {

/// Says whether its object's trigger is free of solid things.
class CollisionDirections : public Component {
public:
    RefList<Collider> ignoreColliders; ///< Read at the start.
    bool canMove = true;

private:
    void OnStart() override;
    void OnPhysicsStep() override { canMove = true; }
    void OnTriggerStay(Collider& other) override;

    RefSet<Collider> ignoreCollidersSet;
};

} // namespace bw
