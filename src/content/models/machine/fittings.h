#pragma once

#include "content/models/palette.h"
#include "engine/modelling/model.h"

/// The small things that make a shape read as a machine. `at` is the middle of where a fitting meets the body.
namespace bw::models {

/// A lens in a dark housing, unlit.
void AddLamp(Model& m, Vec3 at, Vec3 facing, Vec2 size, Color lens = palette::kHeadlamp);
/// The same lens alight, to lay over it. It faces +z.
MeshPtr LampGlow(Vec2 size, Color lens);
/// A red and an amber lens side by side, facing backwards, for the right-hand side.
void AddTailLamps(Model& m, Vec3 at);
void AddBeacon(Model& m, Vec3 at);
/// On an arm that reaches out to the right.
void AddMirror(Model& m, Vec3 at, float height = 0.36f);
/// Treads between two stringers, down from `top`, to be climbed from the right.
void AddSteps(Model& m, Vec3 top, int count, float width = 0.45f);
/// A rail so high above the points, with a post on each.
void AddHandrail(Model& m, const std::vector<Vec3>& feet, float height, Color color = palette::kCharcoal);
void AddExhaust(Model& m, Vec3 at, float height, float radius = 0.06f);
/// Level slats over a dark opening.
void AddGrille(Model& m, Vec3 at, Vec3 facing, Vec2 size, int slats, Color color = palette::kDarkSteel);
void AddHazardStripes(Model& m, Vec3 at, Vec3 facing, Vec2 size, Color light = palette::kYellow,
                      Color dark = palette::kCharcoal);
/// The pin of a joint, along x, with a collar at each end.
void AddPin(Model& m, Vec3 center, float length, float radius);
/// A strapped drum that lies along z.
void AddTank(Model& m, Vec3 center, float length, float radius, Color color = Glossy(palette::kChrome));
/// The company's badge: a roof over a block.
void AddBadge(Model& m, Vec3 at, Vec3 facing, float size, Color color = palette::kCharcoal);

// A hydraulic ram is two meshes that point at each other, each along +z from its own eye.

MeshPtr RamBarrel(float length, float radius, Color color = palette::kCharcoal);
/// For a barrel of that radius.
MeshPtr RamRod(float length, float barrelRadius);
/// One that never moves.
void AddRam(Model& m, Vec3 from, Vec3 to, float radius, Color color = palette::kCharcoal);

} // namespace bw::models
