#include "content/buildings/lot_garden.h"

#include "content/models/projects/gardens.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"
#include "game/construction/sites/plot.h"
#include "game/layers.h"

namespace bw::buildings {

void LotGarden::OnStart() {
    const Ref<Plot> lot = GetInParents<Plot>();
    if (!lot) return;
    const models::projects::GardenModel& made = models::projects::Garden(project, lot->fieldBounds);
    Object& garden = object().Child("Garden").OnLayer(layers::kGround);
    garden.Add<MeshRenderer>(made.mesh, models::projects::GardenGround()).castsShadow = false;
    // Hedges and shrubs stop machines and cars as the town's walls do. They are drawn with the lawn, in one call.
    for (const Bounds& box : made.solids)
        garden.Child("Solid").OnLayer(layers::kDefault).Add<BoxCollider>(box.size(), box.center);
}

} // namespace bw::buildings
