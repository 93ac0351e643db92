#pragma once

#include "engine/core/vector.h"
#include "engine/scene/template.h"

#include <array>
#include <string_view>

/// The forklift: a counterbalanced yard truck with a seated driver under a guard, a mast that tilts at its foot and a
/// carriage with two forks that runs up it.
///
/// It faces +z with its wheels on the ground at y = 0. The mast is a child with its origin on its pivot and tilts
/// forwards as it turns positively about x; the carriage is the mast's child, and its local y is the forks' lift.
/// The front wheels drive and the rear ones steer.
namespace bw::models::forklift {

inline constexpr std::string_view kBody = "Body", kMast = "Mast", kCarriage = "Carriage";
inline constexpr std::array<std::string_view, 4> kWheels{"WheelFrontLeft", "WheelFrontRight", "WheelRearLeft",
                                                         "WheelRearRight"};
inline constexpr float kFrontWheelRadius = 0.33f, kRearWheelRadius = 0.27f;
inline constexpr Vec3 kFrontHub{0.5f, kFrontWheelRadius, 0.55f}; ///< The right one.
inline constexpr Vec3 kRearHub{0.42f, kRearWheelRadius, -0.85f};
inline constexpr Vec3 kMastPivot{0, 0.3f, 0.98f};
inline constexpr float kForkLength = 1.1f, kForkSpread = 0.7f, kForkHeight = 0.05f;
inline constexpr float kLiftHeight = 2.4f; ///< Of the forks at the top of the mast.
inline constexpr Vec3 kSeat{0, 1.02f, -0.2f};

void BuildForklift(Object& root);
Template Forklift();

} // namespace bw::models::forklift
