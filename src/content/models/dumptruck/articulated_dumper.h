#pragma once

#include "engine/core/geometry.h"
#include "engine/scene/template.h"

#include <string_view>

/// The articulated dumper: a front half with the engine and a tall cab on one axle, joined by a pivot to a rear half
/// on a bogie of two axles, which carries a deep tub that tips backwards. It is the bigger variant of the dump truck.
///
/// It faces +z with its wheels on the ground at y = 0. The front half is a child with its origin on the pivot,
/// turning about y to steer; the tub is a child of the rear half with its origin on its hinge, tipping up as it turns
/// negatively about x. The wheels are children of their halves, named as `TruckWheelName` says.
namespace bw::models::dumptruck {

inline constexpr std::string_view kFrontHalf = "Front", kRearHalf = "Rear", kDumperTub = "Tub";
inline constexpr float kDumperWheelRadius = 0.8f;
inline constexpr float kDumperTrack = 2.5f; ///< Between the tyres' middles.
/// The axles' z in the dumper's space, front first, with the halves in line.
inline constexpr float kDumperAxles[] = {2.3f, -1.6f, -3.3f};
inline constexpr float kDumperCabFloor = 2.0f;

/// The inside of the tub, lying down, in the tub's own space: where the dirt lies.
Bounds DumperLoadSpace();

void BuildArticulatedDumper(Object& root);
Template ArticulatedDumper();

} // namespace bw::models::dumptruck
