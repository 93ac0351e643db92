/*
 * Removes the disabled renderers below its object, then puts the remaining ones in a single new
 * LodGroup.
 */
#include "game/scenery/scene_optimizer.h"

#include "engine/physics/collider.h"
#include "engine/render/lod_group.h"
#include "engine/render/mesh_renderer.h"

namespace bw {

void SceneOptimizer::PrintObjectNumber() {
    RefList<MeshRenderer> renderers = GetAllInChildren<MeshRenderer>();
    // Goes over a copy, because entries are removed from the list inside the loop.
    for (const Ref<MeshRenderer>& renderer : RefList<MeshRenderer>(renderers)) {
        if (!renderer || renderer->enabled()) continue;
        RemoveFirst(renderers, renderer);
        // An object that something can hit stays, without its picture.
        if (renderer->Get<Collider>()) renderer->DestroyComponentNow();
        else renderer->object().DestroyNow();
    }
    // Destroying one object may have taken other listed renderers with it.
    std::erase_if(renderers, [](const Ref<MeshRenderer>& renderer) { return !renderer || !renderer->enabled(); });

    // The old groups go first; after the Add, this loop would destroy the new one too.
    for (const Ref<LodGroup>& old : GetAllInChildren<LodGroup>(Inactive::Include)) old->DestroyComponentNow();
    object().Add<LodGroup>().SetLevels({{.screenHeight = LODRange, .renderers = renderers}});
}

} // namespace bw
