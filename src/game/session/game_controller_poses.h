#pragma once

#include "engine/core/quat.h"

namespace bw {

class MainBase;

/// What a saved pose belongs to. A product may lie higher than a vehicle may stand, on a roof.
enum class SavedThing { Vehicle, Product };

struct RestoredPose {
    Vec3 position;
    Quat rotation;
    bool fellBack = false; ///< It lay outside the town and stands at the base now, so it needs the ground put under it.
};

/// A saved pose made sound: no axis outside the world or non-finite, and nothing outside the playable town, which
/// goes to a free place of the base instead.
RestoredPose CleanSavedPose(Vec3 position, Quat rotation, SavedThing thing, const MainBase* base);

} // namespace bw
