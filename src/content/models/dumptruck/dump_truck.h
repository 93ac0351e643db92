#pragma once

#include "content/models/machine/truck.h"
#include "engine/scene/template.h"

#include <string_view>

/// The dump truck: a three-axle tipper with a steel tub that tips backwards on a ram in front of it, and a tailgate
/// that swings open from its top as the load slides out.
///
/// It faces +z, with its wheels on the ground at y = 0, named as `TruckWheelName` says. The tub is a child with its
/// origin on the hinge at its rear and tips up as it turns negatively about x; the tailgate is its child, hinged at
/// its top edge, and swings out as it turns positively about x. The ram's rod is a child of the frame that looks at
/// its eye under the tub.
namespace bw::models::dumptruck {

inline constexpr std::string_view kBody = "Body";
inline constexpr std::string_view kTipper = "Tipper", kTailgate = "Tailgate";
inline constexpr std::string_view kRam = "TipperRam"; ///< Its barrel and rod add "Barrel" and "Rod".

TruckShape Shape();
/// The inside of the tub, lying down, in the truck's space: where the dirt lies.
struct Tub {
    Vec3 low, high;
};
Tub LoadSpace();
/// Degrees that the tub tips at most.
inline constexpr float kTipAngle = 50;

void BuildDumpTruck(Object& root);
Template DumpTruck();

} // namespace bw::models::dumptruck
