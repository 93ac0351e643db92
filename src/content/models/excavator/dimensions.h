#pragma once

#include "content/models/machine/tracks.h"

// The measures that the compact excavator's parts share, in metres. Each point is in the space of the part that
// carries it.
namespace bw::models::excavator {

inline constexpr TrackShape kTrack{.length = 2.05f, .height = 0.5f, .width = 0.32f};
inline constexpr float kTrackGauge = 1.26f; ///< Between the middles of the tracks.

// On the undercarriage.
inline constexpr Vec3 kSlewPivot{0, 0.56f, 0}; ///< The top of the turntable.
inline constexpr Vec3 kBladePivot{0, 0.3f, 0.66f};
inline constexpr Vec3 kBladeRamEye{0, 0.47f, 0.42f};

// On the upper.
inline constexpr float kUpperWidth = 1.44f;
inline constexpr float kTailRadius = 0.79f; ///< The counterweight swings within the tracks.
inline constexpr float kDeck = 0.5f;        ///< The floor of the cab.
inline constexpr Vec3 kCabCenter{-0.25f, kDeck, 0.1f};
inline constexpr Vec3 kCabSize{0.94f, 1.56f, 1.24f};
inline constexpr Vec3 kBoomPivot{0.3f, 0.42f, 0.9f};
inline constexpr Vec3 kBoomRamEye{0.3f, 0.12f, 1.12f};

// On the boom, the arm and the bucket.
inline constexpr float kBoomWidth = 0.2f;
inline constexpr Vec3 kArmPivot{0, 0.64f, 2.2f};
inline constexpr Vec3 kBoomRamRodEye{0, 0.34f, 0.64f};
inline constexpr Vec3 kArmRamEye{0, 1.2f, 0.82f};
inline constexpr float kArmWidth = 0.17f;
inline constexpr Vec3 kBucketPivot{0, -1.26f, 0.18f};
inline constexpr Vec3 kArmRamRodEye{0, 0.34f, -0.16f};
inline constexpr Vec3 kBucketRamEye{0, 0.1f, 0.2f};
inline constexpr float kBucketWidth = 0.46f;
inline constexpr Vec3 kBucketRamRodEye{0, 0.1f, 0.2f};

} // namespace bw::models::excavator
