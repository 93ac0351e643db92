/*
 * Keeps traffic around the camera by borrowing cars from the pool and giving them back. On each
 * turn OnFrame places cars at spawn points the camera can't see, ages the resting points, and then
 * takes back cars that are too far off or have been switched off. mSpawnedVehicles holds the cars
 * this zone must return, and placedBy lets a later zone strike a car off the earlier zone's list.
 * Distances are taken from the main camera, so without one nothing is placed or removed.
 */
#include "game/roads/traffic/ql_ai_spawn_zone.h"

#include "engine/core/random.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "game/roads/graph/nearest.h"
#include "game/roads/traffic/ql_ai_pool_manager.h"
#include "game/roads/traffic/vehicle_ai_control_high.h"
#include "game/session/game_settings.h"

namespace bw {
namespace {

constexpr int kAttemptsPerTurn = 50;
constexpr float kFreeRadius = 8;      ///< Metres around a spawn point that must be clear.
constexpr float kOcclusionSpread = 3; ///< Metres to each side of the camera from which a point must be hidden too.

} // namespace

void QlAiSpawnZone::OnCreate() {
    // The configured maximum is kept apart because SettingsChanged overwrites maxCarCount; scaling
    // the scaled value again would shrink it with each change.
    startMaxCarCount = maxCarCount;
    SettingsChanged();
}

void QlAiSpawnZone::OnEnable() {
    ListenWhileEnabled(GameSettings::OnGameSettingsChanged, this, &QlAiSpawnZone::SettingsChanged);
}

void QlAiSpawnZone::SettingsChanged() {
    const int quality = Clamp(GameSettings::Instance().GetGraphicsQuality(), 0, 2);
    // With 10 cars configured, quality 0, 1 and 2 allow 3, 7 and 10.
    maxCarCount = TruncateToInt(settingsDependentAmountPercent[quality] * float(startMaxCarCount));
    hardDespawnDistance = maxDespawnDistanceSettings[quality];
}

bool QlAiSpawnZone::Contains(Vec3 pos) const {
    const Vec3 local = transform().InverseTransformPoint(pos);
    return std::abs(local.x) < size.x / 2 && std::abs(local.z) < size.y / 2;
}

void QlAiSpawnZone::OnFrame() {
    mTimer += Time::Delta();
    if (mTimer <= timeStep) return;
    mTimer = 0;
    const Ref<QLAIPoolManager> pool = QLAIPoolManager::GetInstance();
    if (!pool) return;

    const Ref<Camera> camera = Camera::Main();
    const bool wasActive = std::exchange(mIsActive, camera && Contains(camera->transform().position()));
    // The camera must have been inside on the last turn as well, so the first turn after it enters
    // places nothing. Points rest only on these turns too, and their sleep stands still while the
    // camera is outside.
    if (wasActive && mIsActive && !SuspendSpawning) {
        PlaceCars(*pool, camera->transform());
        RestSpawnPoints();
    }
    if (camera) RemoveCars(*pool, camera->transform());
}

void QlAiSpawnZone::PlaceCars(QLAIPoolManager& pool, const Transform& camera) {
    if (spawnPoints.empty()) return;
    for (int attempt = 0; attempt < kAttemptsPerTurn; ++attempt) {
        if (Count(mSpawnedVehicles) >= maxCarCount || pool.waiting() == 0) return;
        SpawnPoint& point = spawnPoints[Random::Shared().Int(0, Count(spawnPoints))];
        if (!CanUse(point, camera)) continue;

        Object& car = *pool.GetItem();
        car.transform().SetPose({point.position.WithY(yPosition), Quat::Look(point.forward)});
        // The pose comes first, since switching on looks for a lane ahead of the car. If there is
        // none, the car stays inactive and RemoveCars returns it to the pool in the same turn.
        car.Get<VehicleAIControlHigh>()->SetActive(true);
        // A car that another zone has not yet missed would otherwise be on two lists, and be taken back by the wrong
        // one.
        if (const Ref<QlAiSpawnZone> previous = std::exchange(car.Get<VehicleAIControlHigh>()->placedBy, this))
            RemoveFirst(previous->mSpawnedVehicles, car);
        mSpawnedVehicles.emplace_back(car);
        point.isSleeping = true;
    }
}

bool QlAiSpawnZone::CanUse(const SpawnPoint& point, const Transform& camera) const {
    if (point.isSleeping || point.disableCounter > 0) return false;
    const float distance = GroundDistance(point.position, camera.position());
    if (distance <= minSpawnDistance || distance >= despawnDistance) return false;
    if (!IsOutOfView(point.position, camera) && !IsOccluded(point.position, camera)) return false;
    return Physics::OverlapSphere(point.position, kFreeRadius, collisionCheckLayers).empty();
}

bool QlAiSpawnZone::IsOutOfView(Vec3 position, const Transform& camera) const {
    return GroundAngle(camera.forward(), position - camera.position()) > minCameraToSpawnPointAngle;
}

bool QlAiSpawnZone::IsOccluded(Vec3 position, const Transform& camera) const {
    return std::ranges::all_of(std::array{0.0f, kOcclusionSpread, -kOcclusionSpread}, [&](float aside) {
        const Vec3 eye = camera.position() + camera.right() * aside;
        // The ray ends at the point, so that things behind it don't count as cover.
        return Physics::Raycast(eye, position - eye, Distance(eye, position), occlusionCheckLayers, Triggers::Ignore)
            .has_value();
    });
}

void QlAiSpawnZone::RestSpawnPoints() {
    for (SpawnPoint& point : spawnPoints) {
        if (!point.isSleeping) continue;
        point.sleepTimer += timeStep;
        if (point.sleepTimer <= point.sleepTime) continue;
        point.isSleeping = false;
        point.sleepTimer = 0;
    }
}

void QlAiSpawnZone::RemoveCars(QLAIPoolManager& pool, const Transform& camera) {
    // Counting down keeps the indices still to be visited valid after an erase.
    for (int i = Count(mSpawnedVehicles) - 1; i >= 0; --i) {
        Object& car = *mSpawnedVehicles[i];
        VehicleAIControlHigh& driver = *car.Get<VehicleAIControlHigh>();
        const Vec3 position = car.transform().position();
        const float distance = GroundDistance(position, camera.position());
        // With limits of 100 and 120, a car 110 m away goes only if it is out of view, while one
        // at 125 m goes in any case.
        const bool unwanted =
            distance > hardDespawnDistance || (distance > despawnDistance && IsOutOfView(position, camera));
        if (driver.IsActive() && !unwanted) continue;
        driver.SetActive(false);
        pool.SetItem(car);
        mSpawnedVehicles.erase(mSpawnedVehicles.begin() + i);
    }
}

} // namespace bw
