/*
 * Shows a fill level by writing a blend of two shapes into a third mesh, and stretches a collider
 * along with it. The third mesh is copied from the full shape at start, so the blend does not
 * write into either source. After that, a frame refreshes only when `quantity` or `meshBfactor`
 * differs from what the last frame handler saw. The collider is refreshed at the end of a mesh
 * refresh, so without matching shapes a frame leaves it alone too.
 */
#include "game/ground/materials/mesh_mixer.h"

#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"

namespace bw {
namespace {

/// Normals cost more than the blend, and lag behind it by up to this many refreshes.
constexpr int kRefreshesPerNormals = 11;

} // namespace

void MeshMixer::SetMeshes(MeshPtr full, MeshPtr empty) {
    meshA = std::move(full);
    meshB = std::move(empty);
}

bool MeshMixer::HasShapes() const {
    // A blend needs both shapes, vertex for vertex, and somewhere to show it.
    return meshA && meshB && shown && meshA->vertices.size() == meshB->vertices.size() &&
           shown->vertices.size() == meshA->vertices.size();
}

void MeshMixer::OnStart() {
    if (meshA && meshB && meshFilter) {
        shown = std::make_shared<Mesh>(*meshA);
        meshFilter->mesh = shown;
    }
    if (collider) {
        startColliderZheight = collider->size().z;
        startColliderPosition = collider->center().z;
    }
    UpdateMesh();
}

void MeshMixer::OnFrame() {
    // Both remembered values begin at -1, outside the fill's range, so the first frame refreshes
    // even if nothing changed since the start.
    if (quantity == lastQuantity && meshBfactor == lastBfactor) return;
    UpdateMesh();
    lastQuantity = quantity;
    lastBfactor = meshBfactor;
}

void MeshMixer::UpdateMesh() {
    if (!HasShapes()) return;
    const float fill = Clamp01(quantity);
    for (std::size_t vertex = 0; vertex < meshA->vertices.size(); ++vertex)
        shown->vertices[vertex] = Lerp(meshB->vertices[vertex], meshA->vertices[vertex], fill);
    if (isScalable) transform().SetLocalScale(Lerp(scaleB, scaleA, fill));
    if (++refreshesSinceNormals >= kRefreshesPerNormals) {
        refreshesSinceNormals = 0;
        shown->RecalculateNormals();
    } else {
        shown->Changed();
    }
    UpdateCollider();
}

void MeshMixer::UpdateCollider() {
    if (!collider) return;
    const Vec3 size = collider->size(), center = collider->center();
    // Height and centre shrink by the same factor, so a box that stands on local z 0 stays on it:
    // height 2 and centre 1 at factor 0.5 become 1 and 0.5.
    collider->SetSize({size.x, size.y, meshBfactor * startColliderZheight});
    collider->SetCenter({center.x, center.y, meshBfactor * startColliderPosition});
}

} // namespace bw
