#pragma once

#include "engine/core/vector.h"
#include "engine/scene/template.h"

#include <string_view>

/// The semi-trailers that the tractor pulls: a flatbed for pallets and bundles, and a lowbed whose ramps let a
/// machine climb on. Each faces +z with its kingpin at the origin's height over the tractor's fifth wheel and its
/// wheels on the ground at y = 0, named as a truck's are. The landing legs stand at the front, a little behind the kingpin.
namespace bw::models::trailers {

inline constexpr std::string_view kBody = "Body", kLegs = "LandingLegs", kRamps = "Ramps";
inline constexpr float kWheelRadius = 0.45f;
/// The kingpin's foot, which rests on the fifth wheel's plate 2.05 m up.
inline constexpr Vec3 kFlatbedKingpin{0, 2.05f, 0}, kLowbedKingpin = kFlatbedKingpin;
/// The axles, from the kingpin backwards.
inline constexpr float kFlatbedAxles[] = {-9.0f, -10.3f, -11.6f};
inline constexpr float kLowbedAxles[] = {-10.0f, -11.3f};
/// Of the lowbed's ramps, hinged at the rear deck's edge 1.25 m up: long, so that they lie at a slope that tracks climb.
inline constexpr float kRampLength = 4.2f;
/// Metres from the middle to the outer edge of either ramp: they stand out past the deck's sides, so that the heavy
/// excavator's wide-set tracks climb on them and not on their edges.
inline constexpr float kRampOuterEdge = 1.45f;

void BuildFlatbedTrailer(Object& root);
/// Its ramps are a child hinged at the deck's rear end, folded up; they come down as it turns negatively about x.
void BuildLowbedTrailer(Object& root);
Template FlatbedTrailer();
Template LowbedTrailer();

} // namespace bw::models::trailers
