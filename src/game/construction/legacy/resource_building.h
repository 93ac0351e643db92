#pragma once

#include "engine/scene/component.h"
#include "engine/scene/resources.h"

namespace bw {

class ResourceBuilding;
class VehicleObject;

/// A material of the older construction model.
class ResourcesObject : public Asset {
public:
    std::string description;
    std::string templatePath;
    RefList<VehicleObject> vehiclesForTransport, vehiclesForPickup;
    Ref<ResourceBuilding> resourceBuilding;

    Template Load() const { return Resources::LoadTemplate(templatePath); }
};

/// Says which material an object stands for.
class Resource : public Component {
public:
    Ref<ResourcesObject> resourceObject;
};

/// A place for one material object. Its trigger tells when it is free again.
class ResourcesSpawnPoint : public Component {
public:
    bool IsClear() const { return isClear_; }
    void Spawn(const Template& material);

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    bool isClear_ = true;
    int enterNumber_ = 0;
};

/// Puts materials out on its free places.
class ResourceBuilding : public Component {
public:
    std::string name = "<building_name>";
    std::string description = "<building_description>";
    RefList<ResourcesObject> resources;
    RefList<ResourcesSpawnPoint> spawnPoints;

    /// As many of `number` as there is room for.
    virtual void SpawnResources(const ResourcesObject& resourceObject, int number);
};

class ConcreteBuilding : public ResourceBuilding {};
class StorageBuilding : public ResourceBuilding {};

} // namespace bw
