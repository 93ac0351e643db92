#pragma once

#include "engine/core/vector.h"
#include "game/vehicles/driving/driving_tuning.h"

#include <string_view>
#include <vector>

namespace bw {
class Excavator;
class ExcavatorScoop;
class Rigidbody;
} // namespace bw

/// What tells one excavator from another in play, read from "tuning/excavators.toml".
namespace bw::fleet {

struct ExcavatorTuning {
    float chassisMass = 0, upperMass = 0, boomMass = 0, armMass = 0;   ///< Kilograms.
    float startBoom = 0;                                               ///< Degrees.
    Vec2 boomRange, armRange, bucketRange;                             ///< Degrees, from the built pose.
    float boomSpeed = 0, armSpeed = 0, bucketSpeed = 0, slewSpeed = 0; ///< Degrees a second.
    float capacity = 0;                                                ///< Units of dirt.
    float biteRadius = 0, ploughRadius = 0;                            ///< Metres.
    std::vector<float> pourTilts, pourKeeps, pourAmounts;
    DrivingTuning driving; ///< Of the chassis on its tracks.

    /// `kind` names a table of the file. Throws a `DataError` for a missing table or a misspelt key.
    static ExcavatorTuning Load(std::string_view kind);
    void ApplyTo(Excavator& excavator) const;
    void ApplyTo(ExcavatorScoop& bucket) const;
};

} // namespace bw::fleet
