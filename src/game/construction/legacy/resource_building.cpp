/*
 * Puts material objects on free spawn points, whose triggers count what enters and leaves.
 */
#include "game/construction/legacy/resource_building.h"

namespace bw {

void ResourcesSpawnPoint::Spawn(const Template& material) {
    // Taken at once, without waiting for the trigger to report the new object.
    isClear_ = false;
    material.Instantiate(transform().pose());
}

void ResourcesSpawnPoint::OnTriggerEnter(Collider& /*other*/) {
    isClear_ = false;
    ++enterNumber_;
}

void ResourcesSpawnPoint::OnTriggerExit(Collider& /*other*/) {
    // With two colliders inside, the first exit leaves 1 and the place stays taken.
    if (--enterNumber_ == 0) isClear_ = true;
}

void ResourceBuilding::SpawnResources(const ResourcesObject& resourceObject, int number) {
    const Template material = resourceObject.Load();
    if (!material) return;
    for (const Ref<ResourcesSpawnPoint> point : spawnPoints) {
        if (number <= 0) return;
        if (!point->IsClear()) continue;
        point->Spawn(material);
        --number;
    }
}

} // namespace bw
