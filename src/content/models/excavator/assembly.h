#pragma once

#include "content/models/machine/tracks.h"
#include "engine/render/mesh.h"

#include <string_view>

namespace bw {
class Object;
}

// How the excavators put their parts together.
namespace bw::models::excavator {

/// A belt that runs in a material of its own, so that it can be scrolled alone.
void AddTrack(Object& root, std::string_view name, Vec3 at, TrackShape shape);
/// A part with its origin on its pin, turned about x to its parked angle in degrees.
Object& AddPart(Object& parent, std::string_view name, Vec3 pivot, MeshPtr mesh, float restAngle = 0);

} // namespace bw::models::excavator
