#pragma once

#include "content/models/machine/truck.h"
#include "engine/scene/template.h"

#include <string_view>

/// The semi-tractor: a two-axle cab-over tractor with a fifth wheel on a raised plinth over its drive axle, which
/// takes a trailer's kingpin.
///
/// It faces +z with its wheels on the ground at y = 0, named as `TruckWheelName` says. The fifth wheel is a child
/// whose origin lies on the plate's top, where the kingpin rests.
namespace bw::models::semitractor {

inline constexpr std::string_view kBody = "Body", kFifthWheel = "FifthWheel";
/// The plate's top, in the model's space. A trailer's joint holds its kingpin here, so it is where the game's
/// coupling expects it: 1.55 m above the vehicle's pivot, 2.9 m behind it.
inline constexpr Vec3 kFifthWheelTop{0, 2.05f, -2.9f};

TruckShape Shape();

void BuildSemiTractor(Object& root);
Template SemiTractor();

} // namespace bw::models::semitractor
