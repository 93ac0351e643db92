#pragma once

#include "engine/core/geometry.h"

#include <string_view>

namespace bw {
class DumpTruck;
class MeshMixer;
class Object;
} // namespace bw

/// What makes a model's tub a working tipper: the animator that the driver scrubs through the tip, the heap of bulk in
/// the tub, the dropper and the falling dirt behind it, and the truck's load of dirt.
namespace bw::fleet {

struct TipperSpec {
    std::string_view tub, tailgate; ///< Children of the model; there may be no tailgate.
    Bounds load;                    ///< The inside of the tub, in the tub's space, lying down.
    float tipAngle = 50;            ///< Degrees, about the tub's x.
    float seconds = 8;              ///< To tip all the way, holding the control.
    Vec3 dropper;                   ///< Behind the tub, in the model's space: where the load falls from.
    float maxCargo = 0;             ///< In the pit's units, as an excavator's bucket counts.
    float fullLoad = 0;             ///< Kilograms that a full tub adds.
};

/// A heap of dirt in the tub, between a mound over `load` when full and nothing to be seen when empty.
MeshMixer& AddTipperHeap(Object& tub, const Bounds& load);
/// The dump truck's load space, in its tub's space.
Bounds DumpTruckLoad(Object& model);

/// Fits `truck`, on `root`, with the tipper of its model, which `ModelOf(root)` holds.
void MakeTipper(Object& root, DumpTruck& truck, const TipperSpec& spec);

} // namespace bw::fleet
