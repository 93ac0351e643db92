#pragma once

#include "content/models/crane/mobile_crane.h"

// Where the crane's joints lie, and its sizes, in metres. Shared by its carrier, its upper and its boom.
namespace bw::models::crane {

inline constexpr float kSlewZ = -2.2f;    ///< The turntable's middle on the carrier.
inline constexpr float kTurntable = 0.3f; ///< Its height over the carrier's deck.
inline constexpr float kUpperWidth = 2.4f;
inline constexpr float kUpperFront = 1.7f, kUpperRear = -2.3f; ///< Of the upper, from the slewing axis.
inline constexpr Vec3 kBoomPivot{0.35f, 2.4f, -1.3f};          ///< On the upper.
inline constexpr Vec2 kBaseSection{0.78f, 0.95f};              ///< Width and height of the boom's outer section.
inline constexpr float kBaseLength = 9.2f;
inline constexpr Vec2 kInnerSection{0.62f, 0.76f};
inline constexpr float kInnerLength = 9.2f;
inline constexpr float kTelescopeStart = 0.4f;         ///< Where the inner section starts, retracted, along the boom.
inline constexpr float kBoomRest = 1.5f;               ///< Degrees below level, on its rest over the cab.
inline constexpr Vec3 kLuffRamEye{0.35f, 0.75f, 0.9f}; ///< On the upper.
inline constexpr Vec3 kLuffRamRodEye{0, -0.5f, 3.4f};  ///< On the boom.
inline constexpr float kLuffRamRadius = 0.16f;
/// The outrigger boxes across the carrier, along z, and how far a jack's pad hangs below the deck.
inline constexpr float kFrontOutrigger = 1.0f, kRearOutrigger = -4.55f;
inline constexpr float kJackDrop = 0.6f;
inline constexpr float kBeamLength = 1.15f; ///< Of the part that slides out of its box.
inline constexpr Vec3 kJackOnBeam{kBeamLength + 0.085f, 0, 0};

} // namespace bw::models::crane
