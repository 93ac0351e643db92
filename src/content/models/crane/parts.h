#pragma once

#include "engine/render/mesh.h"

// The mobile crane's meshes, one for each part that moves on its own. Each is made once and shared.
namespace bw::models::crane {

/// The truck under the crane: cab, frame, outrigger boxes, boom rest and decks.
MeshPtr Carrier();
/// Turntable, frame, counterweight, engine housing and the operator's cab with its driver.
MeshPtr UpperBody();
MeshPtr BaseSection();
MeshPtr InnerSection();
/// The sheaves at the tip of the boom, on their axle.
MeshPtr BoomHead();
/// A metre of rope, along -y.
MeshPtr Rope();
MeshPtr HookBlock();
/// Its origin is at the inner end, inside the box, and it reaches out along +x.
MeshPtr OutriggerBeam();
/// Cylinder and pad, from the beam's end down.
MeshPtr Jack();

} // namespace bw::models::crane
