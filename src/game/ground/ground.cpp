/*
 * Keeps a working copy of a mesh's vertices, whose z values are the state of the work, and carries
 * them to the mesh, the collider and the saved record. `Setup` has to run first, since it fills
 * the mesh, the vertices and the room for links that the rest relies on. Changes are made in
 * `verts`, passed on by `WriteVertices`, and reach the collider only at the next `Bake`. Pouring
 * and digging answer `kNoWork` here, so a kind of ground takes part by overriding them.
 */
#include "game/ground/ground.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_renderer.h"
#include "game/construction/building/building.h"
#include "game/ground/hole_bounds.h"

namespace bw {
namespace {

constexpr int kLinkingFrames = 3;

} // namespace

void Ground::Init() {
    BuildingTask::Init();
    Setup();
    PrepareToUse();
}

// A preview gets no collider, which makes `Bake` do nothing for it. The markers are handed this
// ground, so they come after the vertices and links are in place.
void Ground::Setup() {
    if (isSetUp) return;
    build = GetInParents<Building>(Inactive::Include);
    if (!preview) meshCollider = Get<MeshCollider>();
    filter = Get<MeshRenderer>();
    mesh = filter->OwnMesh();
    verts = mesh->vertices;
    vertsLinks.assign(verts.size(), {});

    if (!boundsParent && build) boundsParent = build->object();
    if (boundsParent) holeBounds = boundsParent->GetAllInChildren<HoleBounds>();
    for (const Ref<HoleBounds> marker : holeBounds) marker->Init(this);
    isSetUp = true;
}

void Ground::PrepareToUse() {
    _body = Get<Rigidbody>();
    object().SetLayer(defaultLayer);
    UnlockGround();
}

// Before `Setup` there is no mesh, and only the lock changes.
void Ground::ResetTask(Ref<Building> /*building*/) {
    UnlockGround();
    if (!mesh) return;
    for (Vec3& vertex : verts) vertex.z = 0;
    WriteVertices();
}

void Ground::Bake() {
    if (!hasChanges || !meshCollider) return;
    meshCollider->SetMesh(mesh);
    hasChanges = false;
}

float Ground::Revers(Vec3 /*point*/, Vec3 /*sourcePosition*/, float /*vehilceDropSpeed*/, float& /*radious*/,
                     Ref<Collider> /*hitCollider*/, float /*vehicleQuantity*/) {
    return kNoWork;
}

float Ground::Revers(Vec3 /*point*/, Vec3 /*vehiclePosition*/, float /*vehicleRadious*/, float /*quantity*/,
                     float /*dist*/, float /*radious*/) {
    return kNoWork;
}

float Ground::Dig(Vec3 /*point*/, Vec3 /*vehiclePosition*/, float /*vehicleRadious*/, float /*quantity*/,
                  float /*maxDepth*/, float /*radious*/) {
    return kNoWork;
}

std::vector<float> Ground::Heights() const {
    std::vector<float> heights;
    heights.reserve(verts.size());
    for (const Vec3& vertex : verts) heights.push_back(vertex.z);
    return heights;
}

void Ground::LoadVariables(const std::vector<float>& heights) { StartRoutine(LoadHeightsRoutine(heights)); }

// The heights are taken by value because the routine outlives the call that started it.
Routine Ground::LoadHeightsRoutine(std::vector<float> heights) {
    while (!mesh || verts.size() != heights.size()) co_await EndOfFrame();
    co_await EndOfFrame();
    for (int vertex = 0; vertex < vertexCount(); ++vertex) verts[vertex].z = heights[vertex];
    WriteVertices();
    loaded = true;

    // The share is read as soon as the heights are back, but reported only once the links are
    // complete. `PostLoad` follows the report.
    const float share = GetPercent();
    while (!isReady) co_await EndOfFrame();
    JobProgress(share);
    PostLoad();
}

Routine Ground::LinkNeighbours(const VertexSet* only) {
    const int triangles = mesh->triangleCount();
    for (int frame = 0; frame < kLinkingFrames; ++frame) {
        co_await EndOfFrame();
        // Multiplying before dividing leaves no triangle out: 100 of them go as 0 to 33, 33 to 66
        // and 66 to 100, each end excluded.
        LinkTriangles(triangles * frame / kLinkingFrames, triangles * (frame + 1) / kLinkingFrames, only);
    }
}

// Each corner gets the other two as neighbours, so links run both ways unless `only` is given. It
// filters whose list is filled, not who appears in it. Triangles that share an edge would name a
// neighbour twice, hence `AddUnique`.
void Ground::LinkTriangles(int first, int end, const VertexSet* only) {
    for (int triangle = first; triangle < end; ++triangle) {
        const int* corners = &mesh->triangles[3 * triangle];
        for (int corner = 0; corner < 3; ++corner) {
            if (only && !only->Contains(corners[corner])) continue;
            VertexList& neighbours = vertsLinks[corners[corner]];
            AddUnique(neighbours, VertexIndex(corners[(corner + 1) % 3]));
            AddUnique(neighbours, VertexIndex(corners[(corner + 2) % 3]));
        }
    }
}

void Ground::TurnToHeadingOf(const Transform& marker) { transform().RotateLocal({0, 0, marker.euler().y}); }

// Vertices go through world space into the marker's own, so the box turns and scales with its
// marker.
VertexList Ground::VerticesInside(const Bounds& box, const Transform& marker) const {
    VertexList inside;
    for (int vertex = 0; vertex < vertexCount(); ++vertex)
        if (box.Contains(marker.InverseTransformPoint(WorldVertex(vertex)))) inside.push_back(VertexIndex(vertex));
    return inside;
}

// Copies all vertices, so several changes are best gathered into one call. `hasChanges` stays set
// until `Bake` has given the mesh to a collider.
void Ground::WriteVertices(bool calculateNormals) {
    mesh->vertices = verts;
    if (calculateNormals) mesh->RecalculateNormals();
    else mesh->Changed();
    hasChanges = true;
}

} // namespace bw
