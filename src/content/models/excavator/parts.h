#pragma once

#include "engine/render/mesh.h"

// The compact excavator's meshes, one for each part that moves on its own. Each is made once and shared.
namespace bw::models::excavator {

/// Track frames, the middle frame and the turntable, without the belts.
MeshPtr Undercarriage();
MeshPtr DozerBlade();
/// Revolving frame, counterweight, engine hood, boom bracket and the cab with its driver.
MeshPtr UpperBody();
/// The same without the cab, for a machine that scales it.
MeshPtr RevolvingFrame();
/// The cab with its driver and its step, with the middle of its floor at the origin.
MeshPtr OperatorCab();
MeshPtr Boom();
MeshPtr DiggingArm();
MeshPtr Bucket();

} // namespace bw::models::excavator
