#pragma once

#include "game/vehicles/vehicle.h"

#include <functional>
#include <span>
#include <string_view>

namespace bw {

class Transform;

/// One moving part of a machine as its record keeps it: a setting in degrees or metres, under its own key.
struct SavedJoint {
    std::string_view key;
    float low = 0, high = 0;           ///< Its range, in either order.
    float now = 0;                     ///< Its setting, as saved.
    std::function<void(float)> apply;  ///< Sets the part to a restored setting, already within the range.
};

/// A part whose turn is kept as it stands, for a part that a physics drive swings and would otherwise move back.
struct SavedTurn {
    std::string_view key;
    Transform* part = nullptr;
};

/// Writes each joint's setting and each part's local turn as text, beside what the record holds already.
void SaveJoints(Vehicle::Variables& variables, std::span<const SavedJoint> joints,
                std::span<const SavedTurn> turns = {});

/// Applies each joint that the record holds, within its range, and each turn that reads as one. A key that an older
/// record lacks, or a damaged value, leaves that part as it stands, so a machine from an older save stays as made.
void RestoreJoints(const Vehicle::Variables& variables, std::span<const SavedJoint> joints,
                   std::span<const SavedTurn> turns = {});

} // namespace bw
