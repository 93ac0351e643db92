/*
 * Starts a ground and keeps its heights, mesh and baked data in step. Start measures the grid
 * first, because the size and margin of the parts come from it, then links the vertices, and last
 * builds either the parts or a single collider. Links are copied at once from baked data or found
 * by a routine that ends later; both paths finish by setting `isReady`. Later changes of height go
 * through the working vertices and reach the mesh and the colliders in separate steps.
 */
#include "game/ground/parting_ground.h"

#include "engine/physics/collider.h"
#include "game/construction/building/building.h"
#include "game/ground/ground_colors.h"
#include "game/ground/ground_data.h"

namespace bw {
namespace {

constexpr float kLevelTolerance = 0.001f; ///< Metres from height 0 that are only the mesh's rounding.

} // namespace

void PartingGround::OnCreate() {
    defaultLayer = object().layer();
    Setup();
    EnsureColors();
}

void PartingGround::Init() {
    Ground::Init();
    EnsureColors();
}

void PartingGround::EnsureColors() {
    // A list that is too short is refilled whole, so colours already painted are lost with it; a
    // long enough one is kept.
    if (vertColors.size() < verts.size()) vertColors.assign(verts.size(), ground_colors::kUntouched);
}

void PartingGround::OnStart() {
    if (!initGround) return;
    if (passiveCollider && generateMultipleColliders) passiveCollider->SetEnabled(false);
    if (preview) return;

    MeasureGrid();
    if (!build) PrepareToUse();
    if (linkVerts) StartLinking();
    // This must come before the parts are cut, since they copy these heights. Exact tests against
    // 0, such as those that pick out heaps, then do not take rounding for material.
    for (Vec3& vertex : verts)
        if (std::abs(vertex.z) < kLevelTolerance) vertex.z = 0;

    if (usePartingSystem) CreateParts();
    else meshCollider = ColliderHolder().Add<MeshCollider>(mesh);
}

void PartingGround::MeasureGrid() {
    boundsExtentX = mesh->bounds().extents.x;
    boundsExtentY = mesh->bounds().extents.y;
    boundsExtent = std::min(boundsExtentX, boundsExtentY);
    // The cells are square and sized by the shorter side, and the longer side rounds up. Half
    // sides of 15 and 10 with 3 parts give 6 columns and 3 rows of 6.67 m; the columns span 40 m
    // over a plan of 30, so the outermost may hold no vertices.
    howManyPartsX = howManyParts * CeilToInt(boundsExtentX / boundsExtent);
    howManyPartsY = howManyParts * CeilToInt(boundsExtentY / boundsExtent);
    boundsDivSqrt = 2 * boundsExtent / std::sqrt(float(vertexCount()));
    partLenght = 2 * boundsExtent / float(howManyParts);
}

bool PartingGround::CanReadGroundData() const { return groundData && !groundData->isOverridable; }

bool PartingGround::CanOverrideGroundData() const { return groundData && groundData->isOverridable; }

bool PartingGround::ReadsBakedData() const { return readGroundSO && CanReadGroundData(); }

void PartingGround::StartLinking() {
    if (!ReadsBakedData()) {
        StartRoutine(LinkAndBake());
        return;
    }
    const int baked = std::min(Count(groundData->links), vertexCount());
    for (int vertex = 0; vertex < baked; ++vertex) vertsLinks[vertex] = groundData->links[vertex].connections;
    isReady = true;
}

Routine PartingGround::LinkAndBake() {
    const Routine linking = LinkNeighbours(linkOnlyDiggable ? &diggableVerts : nullptr);
    co_await linking;
    if (CanOverrideGroundData()) {
        groundData->howManyParts = howManyParts;
        groundData->links.clear();
        for (const VertexList& neighbours : vertsLinks) groundData->links.push_back({neighbours});
        readGroundChanged = true;
    }
    isReady = true;
}

Object& PartingGround::ColliderHolder() const { return colliderContainer ? *colliderContainer : object(); }

Routine PartingGround::LoadHeightsRoutine(std::vector<float> heights) {
    const Routine loading = Ground::LoadHeightsRoutine(std::move(heights));
    co_await loading;
    UpdateColliders(true);
    // Progress is reported only once there are diggable vertices, and after at least one end of
    // frame.
    do co_await EndOfFrame();
    while (diggableVerts.empty());
    JobProgress(GetPercent());
}

void PartingGround::SetHeight(int vertex, float height) {
    // Only the working copy changes here: the mesh waits for WriteMesh, and the colliders for
    // UpdateColliders.
    verts[vertex].z = height;
    QueueCollidersOf(vertex);
}

void PartingGround::WriteMesh(bool calculateNormals) {
    if (!mesh) return;
    mesh->colors = vertColors;
    WriteVertices(calculateNormals);
}

void PartingGround::FlatenGround(float boundsLimit, const Transform& other) {
    constexpr float kHalfDiagonal = 1.42f;
    const Vec3 centre = transform().InverseTransformPoint(other.position());
    for (const Part& part : parts) {
        // Only the part's first vertex is measured, and the whole part is levelled or left by it.
        // The factor is just over the square root of 2, so a limit of 5 reaches 7.1 m, the corner
        // of a square with half side 5. Nothing is queued, so the colliders follow only when all
        // of them are updated.
        if (part.points.empty() || Distance(verts[part.points.front()], centre) > kHalfDiagonal * boundsLimit) continue;
        for (const VertexIndex vertex : part.points) verts[vertex].z = 0;
    }
}

} // namespace bw
