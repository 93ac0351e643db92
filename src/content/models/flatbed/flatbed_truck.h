#pragma once

#include "content/models/machine/truck.h"
#include "engine/scene/template.h"

#include <string_view>

/// The flatbed truck: a two-axle truck with a long wooden bed, a headboard that guards the cab, and low side panels
/// that fold down so that a forklift can reach the load.
///
/// It faces +z, with its wheels on the ground at y = 0, and its wheels are named as `TruckWheelName` says. Each panel
/// is a child with its origin on its hinge at the bed's edge, and folds down outwards as it turns: the left one
/// positively about its z axis, the right one negatively, the back one negatively about x.
namespace bw::models::flatbed {

inline constexpr std::string_view kBody = "Body";
inline constexpr std::string_view kLeftPanel = "LeftPanel", kRightPanel = "RightPanel", kBackPanel = "BackPanel";

TruckShape Shape();
/// The top of the bed, where a load stands; the panels stand round it.
LoadSpace LoadBed();

void BuildFlatbedTruck(Object& root);
Template FlatbedTruck();

} // namespace bw::models::flatbed
