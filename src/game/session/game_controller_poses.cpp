#include "game/session/game_controller_poses.h"

#include "engine/scene/transform.h"
#include "game/session/vector_utils.h"
#include "game/vehicles/places/main_base.h"

namespace bw {
namespace {

constexpr float kWorldMin = 0, kWorldMax = 6000; ///< Metres, on every axis.
constexpr float kTownMinX = 3980, kTownMaxX = 5640;
constexpr float kTownMinZ = 1877, kTownMaxZ = 3530;
constexpr float kLowest = -100;          ///< Metres, for both.
constexpr float kHighestVehicle = 100;   ///< Metres.
constexpr float kHighestProduct = 200;   ///< Metres.
constexpr Vec3 kBasePosition{4346, 57, 2506}; ///< Where the base stands, should the level lack one.

bool IsInTown(Vec3 p, SavedThing thing) {
    const float highest = thing == SavedThing::Vehicle ? kHighestVehicle : kHighestProduct;
    return p.x >= kTownMinX && p.x <= kTownMaxX && p.z >= kTownMinZ && p.z <= kTownMaxZ && p.y >= kLowest &&
           p.y <= highest;
}

/// A rotation whose every component was lost is no turn at all, rather than no rotation.
Quat SoundRotation(Quat saved) {
    const Quat cleaned = VectorUtils::ClampNaN(saved, 0);
    return Dot(cleaned, cleaned) > 0 ? Normalized(cleaned) : Quat{};
}

Ref<Transform> FreePlaceAt(const MainBase& base, SavedThing thing) {
    return thing == SavedThing::Vehicle ? base.GetVehicleSpawnPoint() : base.GetProductSpawnPoint();
}

} // namespace

RestoredPose CleanSavedPose(Vec3 position, Quat rotation, SavedThing thing, const MainBase* base) {
    // Clamped first, so that an infinity ends at the world's edge and only a NaN becomes 0.
    const Vec3 sound = VectorUtils::ClampNaN(VectorUtils::ClampAxis(position, kWorldMin, kWorldMax), 0);
    const Quat soundRotation = SoundRotation(rotation);
    if (IsInTown(sound, thing)) return {sound, soundRotation, false};
    if (!base) return {kBasePosition, soundRotation, true};
    if (const Ref<Transform> place = FreePlaceAt(*base, thing)) return {place->position(), place->rotation(), true};
    return {base->transform().position(), soundRotation, true};
}

} // namespace bw
