#include "game/ground/legacy/bulldozing.h"

#include "engine/core/random.h"
#include "game/ground/clearing/bulldozing_ground.h"
#include "game/ground/ground_colors.h"
#include "game/ground/pit/building_ground.h"

namespace bw {

namespace {

constexpr float kLeastDebris = 0.03f, kMostDebris = 0.05f; ///< Metres that the ground below rises for a crush.

} // namespace

void Bulldozing::OnStart() {
    ground = Get<BuildingGround>();
    diggableVerts.Clear();
}

void Bulldozing::Crush(Vec3 worldSpacePosition, Ref<MeshCollider> /*hitMeshCollider*/, float crushingSpeed) {
    if (!ground) return;
    const int vertex = ground->GetClosestIndex(worldSpacePosition);
    // A slab already down to its base has nothing left to give.
    if (vertex < 0 || ground->verts[vertex].z <= 0) return;
    CrushVertex(*ground, vertex, crushingSpeed);
    ground->UpdateMesh(true);
    if (!otherGround) return;
    const int below = otherGround->GetClosestIndex2D(worldSpacePosition);
    if (below < 0) return;
    otherGround->vertColors[below] = ground_colors::kCrushed;
    otherGround->verts[below].z += Random::Shared().Range(kLeastDebris, kMostDebris);
    otherGround->UpdateMesh(true);
}

} // namespace bw
