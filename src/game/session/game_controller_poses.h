#pragma once

#include "engine/core/geometry.h"

// The rules by which a saved pose is made sound before anything is put there.
namespace bw {

/// What a saved pose belongs to. A product may lie higher than a vehicle may stand, on a roof.
enum class SavedThing { Vehicle, Product };

/// Where the base stands, should the level have none.
inline constexpr Vec3 kFallbackBasePosition{4346, 57, 2506};

/// No axis outside the world, and no component that is not finite. A rotation that has lost every component is no
/// turn at all.
Pose SoundPose(Vec3 position, Quat rotation);

/// Whether a sound position lies in the part of the town that can be played, bounds included. Anything else goes to
/// the base.
bool IsInPlayableTown(Vec3 position, SavedThing thing);

} // namespace bw
