#include "content/buildings/lot_garden.h"

#include "content/models/projects/gardens.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"
#include "game/construction/sites/plot.h"
#include "game/layers.h"

namespace bw::buildings {

void LotGarden::OnStart() {
    const Ref<Plot> lot = GetInParents<Plot>();
    if (!lot) return;
    auto& ground = object()
                       .Child("Garden")
                       .OnLayer(layers::kGround)
                       .Add<MeshRenderer>(models::projects::Garden(project, lot->fieldBounds),
                                          models::projects::GardenGround());
    ground.castsShadow = false;
}

} // namespace bw::buildings
