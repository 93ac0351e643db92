#pragma once

#include "content/models/machine/truck.h"
#include "engine/scene/template.h"

#include <array>
#include <string_view>

/// The mobile crane: a two-axle city crane's carrier with four outriggers, and on it a slewing upper with its own
/// glazed cab, a counterweight and a telescopic boom, from whose head a rope carries the hook block.
///
/// It faces +z, with its wheels on the ground at y = 0, and its wheels are named as `TruckWheelName` says. Each moving
/// part is a child with its origin on its joint, turned or slid along its own axes by the crane's code: the upper slews
/// about y; the boom luffs about x, where raising it is a negative angle; the telescope slides out along the boom's z;
/// the rope hangs from the boom's head along its own -y and is a metre long at scale 1, with the hook block at its
/// end; each outrigger beam slides outwards along its own x, and its jack down along y.
namespace bw::models::crane {

inline constexpr std::string_view kUpper = "Upper";
inline constexpr std::string_view kBoom = "Boom";           ///< Under `kUpper`.
inline constexpr std::string_view kTelescope = "Telescope"; ///< Under `kBoom`.
inline constexpr std::string_view kBoomHead = "BoomHead";   ///< Under `kTelescope`, on the sheaves' axle.
inline constexpr std::string_view kRope = "Rope";           ///< Under `kBoomHead`.
inline constexpr std::string_view kHook = "Hook";           ///< Under `kBoomHead`, at the rope's end.
/// Beams whose x points outwards, so that both sides slide out along +x of their own.
inline constexpr std::array<std::string_view, 4> kOutriggers{"FrontLeftOutrigger", "FrontRightOutrigger",
                                                             "RearLeftOutrigger", "RearRightOutrigger"};
inline constexpr std::string_view kJack = "Jack"; ///< Under each outrigger.

TruckShape Shape();
/// How far the hook block hangs below the boom's head as the crane drives, in metres.
inline constexpr float kStowedRope = 0.9f;

void BuildMobileCrane(Object& root);
Template MobileCrane();

} // namespace bw::models::crane
