#pragma once

#include "engine/core/geometry.h"

namespace bw {
class CargoContainer;
class ConnectingVehicle;
class Object;
} // namespace bw

namespace bw::fleet {

/// Makes the floor of a load space into a bed that lays out, straps down and carries loose pieces: a floor on the
/// trailers' layer, which forks lower onto, a trigger over it that reaches above a stacked load, the packing corner
/// and a strap anchor on each side. `load` runs from the floor's lowest corner upwards, in the model's space. A
/// trailer's bed has no carrier of its own.
CargoContainer& MakeCargoBed(Object& root, ConnectingVehicle* carrier, const Bounds& load);

} // namespace bw::fleet
