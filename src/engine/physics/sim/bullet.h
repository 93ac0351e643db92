/*
 * Converts vectors, rotations and poses between the scene's types and Bullet's, with a few small
 * helpers for Bullet's own.
 */
#pragma once

#include "engine/core/geometry.h"

#include <LinearMath/btTransform.h>

// The simulation works in Bullet's doubles, and the scene in floats.
namespace bw::sim {

inline btVector3 ToBullet(Vec3 v) { return {v.x, v.y, v.z}; }
// Rounding in floats leaves a rotation slightly off unit length, which is put right in doubles. It
// must not be zero.
inline btQuaternion ToBullet(Quat q) { return btQuaternion(q.x, q.y, q.z, q.w).normalized(); }
inline btTransform ToBullet(Pose pose) { return btTransform(ToBullet(pose.rotation), ToBullet(pose.position)); }

inline Vec3 ToVec3(const btVector3& v) { return {float(v.x()), float(v.y()), float(v.z())}; }
inline Quat ToQuat(const btQuaternion& q) { return {float(q.x()), float(q.y()), float(q.z()), float(q.w())}; }
inline Pose ToPose(const btTransform& frame) { return {ToVec3(frame.getOrigin()), ToQuat(frame.getRotation())}; }

inline btVector3 Zero() { return {0, 0, 0}; }
inline btTransform Translation(const btVector3& offset) { return btTransform(btMatrix3x3::getIdentity(), offset); }
// One NaN or infinite part spoils the sum of squares, so a single test covers all three.
inline bool IsFinite(const btVector3& v) { return std::isfinite(v.length2()); }

} // namespace bw::sim
