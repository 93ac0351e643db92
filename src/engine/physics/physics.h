#pragma once

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"

/// The physical world as a whole. Queries see everything that was made or moved earlier in the same tick.
namespace bw::Physics {

inline constexpr Vec3 kGravity{0, -9.81f, 0};
inline constexpr LayerMask kDefaultMask = LayerMask::All().Without(kIgnoreRaycastLayer);

// A direction may have any length but zero. Lists of hits are sorted nearest first, with one hit for each collider.

/// Passes through the colliders that it starts in.
std::optional<RaycastHit> Raycast(Vec3 origin, Vec3 direction, float maxDistance = kInfinity,
                                  LayerMask mask = kDefaultMask, Triggers triggers = Triggers::Include);
std::vector<RaycastHit> RaycastAll(Vec3 origin, Vec3 direction, float maxDistance = kInfinity,
                                   LayerMask mask = kDefaultMask, Triggers triggers = Triggers::Include);

// A single cast passes through what the shape overlaps at its start. A list includes those, at distance 0.

std::optional<RaycastHit> SphereCast(Vec3 origin, float radius, Vec3 direction, float maxDistance = kInfinity,
                                     LayerMask mask = kDefaultMask, Triggers triggers = Triggers::Include);
std::vector<RaycastHit> SphereCastAll(Vec3 origin, float radius, Vec3 direction, float maxDistance = kInfinity,
                                      LayerMask mask = kDefaultMask, Triggers triggers = Triggers::Include);
std::optional<RaycastHit> BoxCast(Pose box, Vec3 halfExtents, Vec3 direction, float maxDistance = kInfinity,
                                  LayerMask mask = kDefaultMask, Triggers triggers = Triggers::Include);
std::vector<RaycastHit> BoxCastAll(Pose box, Vec3 halfExtents, Vec3 direction, float maxDistance = kInfinity,
                                   LayerMask mask = kDefaultMask, Triggers triggers = Triggers::Include);

// Overlaps are listed in the order in which the colliders were enabled.

RefList<Collider> OverlapSphere(Vec3 center, float radius, LayerMask mask = kDefaultMask,
                                Triggers triggers = Triggers::Include);
RefList<Collider> OverlapBox(Pose box, Vec3 halfExtents, LayerMask mask = kDefaultMask,
                             Triggers triggers = Triggers::Include);

/// At first every layer collides with every other. This also decides what triggers and wheels see.
void SetLayersCollide(Layer a, Layer b, bool collide);
/// The layers that collide with this one.
LayerMask CollisionMask(Layer layer);
/// Lasts as long as both colliders do.
void IgnoreCollision(Collider& a, Collider& b, bool ignore = true);

/// Advances the simulation, and then sends the trigger, contact and joint callbacks. The tick calls this.
void Step(float seconds);

} // namespace bw::Physics
