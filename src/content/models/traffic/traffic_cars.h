#pragma once

#include "engine/core/color.h"
#include "engine/core/vector.h"
#include "engine/scene/template.h"

#include <array>
#include <span>
#include <string_view>
#include <vector>

/// The town's own cars: a hatchback, a saloon, an estate and a delivery van.
///
/// Each faces +z with its wheels on the ground at y = 0. The wheels are children with their origins on their hubs,
/// named as `kWheels` gives them, to be spun about x and the front ones steered about y. The body is painted by the
/// traffic's own colours, and its four indicator lamps are children that start switched off.
namespace bw::models::traffic {

inline constexpr std::array<std::string_view, 4> kWheels{"FrontLeftWheel", "FrontRightWheel", "RearLeftWheel",
                                                         "RearRightWheel"};
inline constexpr std::array<std::string_view, 4> kIndicators{"IndicatorFL", "IndicatorFR", "IndicatorRL",
                                                             "IndicatorRR"};
inline constexpr std::string_view kBody = "Body";

/// What the physics must know of a car's shape.
struct CarFrame {
    std::string_view name;
    float length, width, height;
    float wheelRadius;
    float frontAxle, rearAxle; ///< z.
    float hubX;
};

/// Every shape, in the order in which the pool takes them.
std::span<const CarFrame> Shapes();
/// Builds the shape's model on `root`.
void BuildCar(Object& root, const CarFrame& shape);
/// What the town drives, for the body's repaintable vertices: mostly quiet colours, now and then a bright one.
std::vector<Color> Paints();

} // namespace bw::models::traffic
