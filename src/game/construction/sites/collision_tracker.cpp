/*
 * Keeps a live list of solid colliders, fed by trigger and contact events through one shared add
 * and one shared remove path.
 */
#include "game/construction/sites/collision_tracker.h"

#include "engine/physics/collider.h"

namespace bw {

void CollisionTracker::Track(Collider& collider) {
    if (collider.isTrigger() || Contains(ignoreColliders, Ref<Collider>(collider))) return;
    colliders.push_back(collider);
}

// Takes out one entry per exit, so a collider that both entered and touches stays listed until
// both have ended.
void CollisionTracker::Untrack(Collider& collider) { RemoveFirst(colliders, Ref<Collider>(collider)); }

void CollisionTracker::OnTriggerEnter(Collider& other) { Track(other); }

void CollisionTracker::OnTriggerExit(Collider& other) { Untrack(other); }

void CollisionTracker::OnContactEnter(const Contact& contact) {
    if (contact.other) Track(*contact.other);
}

void CollisionTracker::OnContactExit(const Contact& contact) {
    if (contact.other) Untrack(*contact.other);
}

} // namespace bw
