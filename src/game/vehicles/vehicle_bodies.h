#pragma once

#include "engine/core/containers.h"
#include "engine/core/vector.h"

namespace bw {

class Object;
class Rigidbody;

/// The bodies of one vehicle, which sleep and wake together: asleep, every body is kinematic and the wheels are
/// inactive, so a parked vehicle costs the simulation nothing.
namespace VehicleBodies {

/// Where a vehicle goes when nothing better is known: the player's base.
inline constexpr Vec3 kBasePosition{4346, 57, 2506};
/// Metres on each axis, from 0, within which a position is sound.
inline constexpr float kWorldSize = 6000;

/// Every body in the tree that is not kinematic now, in hierarchy order. Each is pushed out of what it overlaps gently.
RefList<Rigidbody> List(Object& root);
/// Slow enough to be frozen where it is.
bool HasSettled(const Rigidbody& body);
void Sleep(const RefList<Rigidbody>& bodies, const RefList<Object>& wheels);
/// A stationary vehicle's main body stays kinematic.
void Wake(const RefList<Rigidbody>& bodies, const RefList<Object>& wheels, Rigidbody* stationaryBody);
void Stop(const RefList<Rigidbody>& bodies);
/// Finite, and within the world on every axis, the bounds included.
bool IsSoundPosition(Vec3 position);

} // namespace VehicleBodies

} // namespace bw
