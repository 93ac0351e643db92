#pragma once

#include "engine/core/vector.h"

#include <vector>

namespace bw {

/// Points in a plane: an outline to extrude, in either direction and without crossings, or a line to turn on a lathe.
using Profile = std::vector<Vec2>;

/// Replaces each corner of an outline by a curve of `steps` edges, which begins at most `reach` before the corner.
Profile Rounded(const Profile& outline, float reach, int steps = 2);
/// Moves every edge inwards by `distance`, or outwards when that is negative.
Profile Inset(const Profile& outline, float distance);
/// Counter-clockwise from +x, with both ends.
Profile Arc(Vec2 center, float radius, float fromDegrees, float toDegrees, int steps);
Profile Rectangle(Vec2 min, Vec2 max);

/// Positive for a counter-clockwise outline.
float SignedArea(const Profile& outline);
/// Three indices for each of the triangles that fill the outline.
std::vector<int> Triangulate(const Profile& outline);

} // namespace bw
