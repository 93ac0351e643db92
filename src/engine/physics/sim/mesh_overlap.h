#pragma once

#include <optional>

class btCollisionObject;

namespace bw::sim {

/// Whether a box or a sphere overlaps a concave shape, tested face by face and exactly, without the depth search that
/// the general test runs on every triangle near it. None when the two are not such a pair.
std::optional<bool> OverlapWithMesh(const btCollisionObject& a, const btCollisionObject& b);

} // namespace bw::sim
