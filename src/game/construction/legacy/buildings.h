#pragma once

#include "engine/scene/component.h"

namespace bw {

class Building;
class BuildingGround;
class BuildingObject;
class ResourceBuilding;
class ResourcesObject;
class StepBehavior;

/// The older construction model's register of a scene's buildings.
class Buildings : public Component {
public:
    RefList<Building> buildingSites;
    RefList<BuildingGround> grounds;
    RefList<BuildingObject> templates;
    RefList<StepBehavior> stepBehaviors;
    RefList<ResourceBuilding> resourceBuildings;

    /// Empty when the scene has no object named "Buildings".
    static Ref<Buildings> GetInstance();
    /// The first that offers the material.
    Ref<ResourceBuilding> GetResourceBuilding(Ref<ResourcesObject> material) const;
};

} // namespace bw
