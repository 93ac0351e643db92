#pragma once

#include "engine/scene/template.h"

#include <string_view>

/// The compact excavator: a crawler of about two and a half tonnes with a dozer blade, a slewing upper with a glazed
/// cab and its driver, and a boom, arm and bucket that rams push.
///
/// The machine faces +z, with its tracks on the ground at y = 0. Its moving parts are children named below, each with
/// its origin on its joint, so that the machine's own code turns them about their local axes: the upper about y, the
/// others about x, where raising the boom, curling the bucket and pulling the arm in are negative angles. The rams
/// follow by themselves. Each track's belt runs in a material of its own (see tracks.h).
namespace bw::models::excavator {

inline constexpr std::string_view kUpper = "Upper";   ///< On the turntable.
inline constexpr std::string_view kBoom = "Boom";     ///< Under `kUpper`.
inline constexpr std::string_view kArm = "Arm";       ///< Under `kBoom`.
inline constexpr std::string_view kBucket = "Bucket"; ///< Under `kArm`.
inline constexpr std::string_view kBlade = "Blade";   ///< The dozer blade, on the undercarriage.
inline constexpr std::string_view kLeftTrack = "LeftTrack", kRightTrack = "RightTrack";

void BuildCompactExcavator(Object& root);
Template CompactExcavator();

} // namespace bw::models::excavator
