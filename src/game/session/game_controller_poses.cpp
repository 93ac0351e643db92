#include "game/session/game_controller_poses.h"

#include "game/session/vector_utils.h"

namespace bw {
namespace {

constexpr float kWorldMin = 0, kWorldMax = 6000; ///< Metres, on every axis.
constexpr float kTownMinX = 3980, kTownMaxX = 5640;
constexpr float kTownMinZ = 1877, kTownMaxZ = 3530;
constexpr float kLowest = -100;        ///< Metres, for both.
constexpr float kHighestVehicle = 100; ///< Metres.
constexpr float kHighestProduct = 200; ///< Metres.

} // namespace

Pose SoundPose(Vec3 position, Quat rotation) {
    // Clamped first, so that an infinity ends at the world's edge and only a NaN becomes 0.
    const Vec3 sound = VectorUtils::ClampNaN(VectorUtils::ClampAxis(position, kWorldMin, kWorldMax), 0);
    const Quat cleaned = VectorUtils::ClampNaN(rotation, 0);
    return {sound, Dot(cleaned, cleaned) > 0 ? Normalized(cleaned) : Quat{}};
}

bool IsInPlayableTown(Vec3 p, SavedThing thing) {
    const float highest = thing == SavedThing::Vehicle ? kHighestVehicle : kHighestProduct;
    return p.x >= kTownMinX && p.x <= kTownMaxX && p.z >= kTownMinZ && p.z <= kTownMaxZ && p.y >= kLowest &&
           p.y <= highest;
}

} // namespace bw
