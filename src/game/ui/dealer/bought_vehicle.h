#pragma once

#include "engine/core/ref.h"

namespace bw {

class Vehicle;
class VehicleObject;

/// Makes a vehicle of that model and gives it to the company. It stands at the base, or on the road when the base is
/// full. Empty when the model has no template.
Ref<Vehicle> DeliverBoughtVehicle(VehicleObject& model);

} // namespace bw
