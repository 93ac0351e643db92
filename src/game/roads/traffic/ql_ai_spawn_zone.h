#pragma once

#include "engine/scene/component.h"

#include <deque>

namespace bw {

class QLAIPoolManager;

/// A rectangle of the town. While the camera is in it, it puts cars on the road out of sight; and it takes its cars
/// back when they are far away.
class QlAiSpawnZone : public Component {
public:
    struct SpawnPoint : Tracked {
        Vec3 position;
        Vec3 forward = kForward;
        float sleepTime = 5; ///< Seconds that it rests after use.
        float sleepTimer = 0;
        bool isSleeping = false;
        int disableCounter = 0; ///< How many running sites keep it closed.
    };

    // By graphics quality.
    static constexpr std::array settingsDependentAmountPercent{0.3f, 0.7f, 1.0f};
    std::array<float, 3> maxDespawnDistanceSettings{120, 145, 170};

    Vec2 size{100, 100}; ///< Metres along its own x and z.
    int maxCarCount = 10;
    float minSpawnDistance = 15;           ///< Metres from the camera.
    float despawnDistance = 100;           ///< Beyond it nothing is placed, and a car out of view is taken back.
    float hardDespawnDistance = 120;       ///< Beyond it a car is taken back even in view.
    float timeStep = 0.1f;                 ///< Seconds between its turns.
    float minCameraToSpawnPointAngle = 80; ///< Degrees off the camera's heading that count as out of view.
    float yPosition = 55;
    LayerMask collisionCheckLayers;
    LayerMask occlusionCheckLayers;
    std::deque<SpawnPoint> spawnPoints;
    bool SuspendSpawning = false;

    bool Contains(Vec3 pos) const;
    void SettingsChanged();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;

    void PlaceCars(QLAIPoolManager& pool, const Transform& camera);
    bool CanUse(const SpawnPoint& point, const Transform& camera) const;
    bool IsOutOfView(Vec3 position, const Transform& camera) const;
    bool IsOccluded(Vec3 position, const Transform& camera) const;
    void RestSpawnPoints();
    void RemoveCars(QLAIPoolManager& pool, const Transform& camera);

    int startMaxCarCount = 10;
    bool mIsActive = false;
    float mTimer = 0;
    RefList<Object> mSpawnedVehicles;
};

} // namespace bw
