/*
 * Finds the scene's building register and looks up in it who offers a material.
 */
#include "game/construction/legacy/buildings.h"

#include "engine/scene/find.h"
#include "game/construction/legacy/resource_building.h"

namespace bw {

Ref<Buildings> Buildings::GetInstance() { return FindCached<Buildings>("Buildings"); }

Ref<ResourceBuilding> Buildings::GetResourceBuilding(Ref<ResourcesObject> material) const {
    // List order decides between several; empty entries are skipped. Callers must expect null.
    for (const Ref<ResourceBuilding> building : resourceBuildings)
        if (building && Contains(building->resources, material)) return building;
    return nullptr;
}

} // namespace bw
