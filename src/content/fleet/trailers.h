#pragma once

namespace bw {
class Object;
}

/// The semi-trailers that the semi-tractor couples and pulls, as vehicles of the catalogue.
namespace bw::fleet {

/// A flatbed whose bed the tractor's ramp control opens and closes.
void BuildFlatbedTrailerVehicle(Object& root);
/// A lowbed whose ramps the tractor's ramp control lowers and raises, and which locks the machine in its well.
void BuildLowbedTrailerVehicle(Object& root);

} // namespace bw::fleet
