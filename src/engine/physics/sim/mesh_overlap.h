#pragma once

#include <optional>

class btCollisionObject;

namespace bw::sim {

/// Whether a convex shape overlaps a concave one, margins included, triangle by triangle until one meets it. None when
/// the two are not such a pair.
std::optional<bool> OverlapWithMesh(const btCollisionObject& a, const btCollisionObject& b);

} // namespace bw::sim
