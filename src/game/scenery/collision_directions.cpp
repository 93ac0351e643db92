/*
 * Sets canMove afresh on each physics step, then clears it while a solid collider outside the
 * ignore set touches.
 */
#include "game/scenery/collision_directions.h"

#include "engine/physics/collider.h"

namespace bw {

void CollisionDirections::OnStart() {
    for (const Ref<Collider>& collider : ignoreColliders) ignoreCollidersSet.Add(collider);
}

void CollisionDirections::OnTriggerStay(Collider& other) {
    if (other.isTrigger() || ignoreCollidersSet.Contains(other)) return;
    canMove = false;
}

} // namespace bw
