#pragma once

#include "content/models/machine/tracks.h"

#include <string_view>

namespace bw {
class Object;
}

namespace bw::fleet {

/// What the physics must know of an excavator's model, beyond the parts that it names. Lengths are metres.
struct MachineFrame {
    std::string_view tuning;     ///< The table of "tuning/excavators.toml".
    std::string_view bucketTool; ///< The catalogue's entry for its own bucket, by which the tool change finds it.
    float scale = 1;             ///< Of the bucket against the compact machine's.
    models::TrackShape track;
    float gauge = 0;             ///< Between the middles of the tracks.
    Vec3 upperSize, upperCenter; ///< The box of the revolving body, in its own space.
    Vec3 boomSize, armSize;      ///< Boxes of like inertia.
    Vec3 eyes;                   ///< The operator's, on the revolving body, so that the view slews with the cab.
};

/// Gives a built excavator model its bodies, joints, colliders and the machine's own components.
void MakeExcavatorMachine(Object& root, const MachineFrame& frame);
/// Makes the model's bucket the machine's tool, and gives it what digs, carries and pours.
Object& MakeBucket(Object& arm, float scale);

} // namespace bw::fleet
