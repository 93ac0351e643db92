#pragma once

#include "engine/scene/template.h"

#include <string_view>

/// The tower crane: a lattice mast on a concrete foot, and on top a slewing head with the operator's cab, a jib with a
/// trolley that runs out along it, and a counter-jib with its weights. Packed, it is a stack of mast sections and the
/// folded jib on the ground.
///
/// Its origin is the middle of the foot on the ground, facing +z along the jib. Each moving part is a child with its
/// origin on its joint: the head slews about y; the trolley runs along the jib's +z; the rope hangs from the trolley
/// along its own -y, a metre long at scale 1, with the hook block at its end.
namespace bw::models::tower_crane {

inline constexpr std::string_view kErected = "Erected"; ///< The crane at work.
inline constexpr std::string_view kPacked = "Packed";   ///< Its parts as they are delivered.
inline constexpr std::string_view kHead = "Head";       ///< Under `kErected`, on top of the mast.
inline constexpr std::string_view kJib = "Jib";         ///< Under `kHead`.
inline constexpr std::string_view kTrolley = "Trolley"; ///< Under `kJib`.
inline constexpr std::string_view kRope = "Rope";       ///< Under `kTrolley`.
inline constexpr std::string_view kHook = "Hook";       ///< Under `kTrolley`, at the rope's end.

inline constexpr float kMastHeight = 22;     ///< Metres, from the ground to the slewing ring.
inline constexpr float kJibLength = 26;      ///< From the mast's axis.
inline constexpr float kTrolleyNearest = 4;  ///< How close to the mast the trolley runs.
inline constexpr float kStowedRope = 2;      ///< Metres below the trolley.
inline constexpr float kCabEyeHeight = 1.5f; ///< Above the slewing ring.
// Packed, its parts lie within a parking bay, along its z.
inline constexpr float kPackedHalfWidth = 2.2f;
inline constexpr float kPackedHalfLength = 5.5f;
inline constexpr float kPackedHeight = 3.4f; ///< Two mast sections on timbers, and the third on top.

void BuildTowerCrane(Object& root);
Template TowerCrane();

} // namespace bw::models::tower_crane
