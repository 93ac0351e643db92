// The rolling step: bumps on the pit, flattened by a roller's or a loader's passes.
#include "game/ground/clearing/rolling_ground.h"

#include "engine/core/random.h"
#include "game/construction/building/building.h"
#include "game/construction/tasks/mono_task.h"
#include "game/ground/pit/building_ground.h"
#include "game/session/records/plot_data.h"

#include <cmath>

namespace bw {
namespace {

// The name under which the routine is started, so that Finish and LoadVariables can stop it while
// it still waits for the pit.
constexpr std::string_view kRoughening = "Roughen";
constexpr Color kRolled = Color::Bytes(255, 255, 255, 255);

} // namespace

// Enters this step in the pit's own list as the object starts, without waiting for Init. AddUnique
// keeps it from being listed twice.
void RollingGround::OnStart() {
    FindOwners();
    if (!ground && build) ground = build->GetInChildren<BuildingGround>(Inactive::Include);
    if (ground) AddUnique(ground->rollingGround, Ref<RollingGround>(this));
}

// Roughening has precedence over reading the square as it lies; with both flags off nothing is
// listed here.
void RollingGround::Init() {
    FindOwners();
    if (!ground && build) ground = build->GetInChildren<BuildingGround>(Inactive::Include);
    if (!ground) return;
    BuildingTask::Init();
    if (initWholeGround) StartRoutine(kRoughening, Roughen());
    else if (readMesh) StartRoutine(ReadSquare());
    ground->initGround = true;
}

// The comparison is made in the pit's own space, so the square follows the pit's axes. Its bounds
// are exclusive: with a size of 10 and the object at x = 3, vertices from just above -7 to just
// below 13 belong to it.
bool RollingGround::ContainsVert(int vertex) const {
    if (!ground || !build) return false;
    const Vec3 own = ground->transform().InverseTransformPoint(transform().position());
    const Vec3 place = ground->verts[vertex];
    return std::abs(place.x - own.x) < build->size && std::abs(place.y - own.y) < build->size;
}

bool RollingGround::IsCurrentStep() const { return build && build->currentTask && build->currentTask->task == this; }

// An empty job counts as done, which also avoids a division by zero. With 50 of 200 vertices
// rolled it reports 0.25.
void RollingGround::ReportProgress() {
    if (build) JobProgress(changedVerts == 0 ? 1 : float(rolled) / float(changedVerts));
}

Routine RollingGround::Roughen() {
    while (ground->verts.empty() || !ground->isReady) co_await EndOfFrame();
    // A restored step has its bumps from the record; a site still restoring gets them there too.
    if (loaded || (build && build->loading && !build->loaded)) co_return;
    // Must be read before the lock further down, or Finish would take this step's own lock for the
    // state in which the pit was found.
    isGroundInteractable = ground->IsUnlocked(Ground::kWholeGround);
    limitX = ground->boundsExtentX;
    limitY = ground->boundsExtentY;
    Random& random = Random::Shared();
    for (int vertex = 0; vertex < ground->vertexCount(); ++vertex) {
        if (!ContainsVert(vertex)) continue;
        Vec3& place = ground->verts[vertex];
        // Vertices at the pit's rim are levelled and stay out of the list, so they add nothing to
        // the job.
        if (std::abs(place.x) >= limitX || std::abs(place.y) >= limitY) {
            place.z = 0;
        } else {
            place.z += random.Range(minOffset, maxOffset);
            changedVertsList.Add(vertex);
        }
        ground->vertColors[vertex] = unrolledTintColor;
    }
    changedVerts = int(changedVertsList.size());
    ground->LockGround(&changedVertsList.list());
    ground->UpdateMesh(true);
    ReportProgress();
}

Routine RollingGround::ReadSquare() {
    co_await EndOfFrame();
    for (int vertex = 0; vertex < ground->vertexCount(); ++vertex)
        if (ContainsVert(vertex)) changedVertsList.Add(vertex);
    changedVerts = int(changedVertsList.size());
    ReportProgress();
}

// Flattens first and goes on only if something came off: a pass over level ground returns 0 before
// the mesh is written or progress reported. The early checks matter because the flood indexes
// vertices, links and colours by the same number.
float RollingGround::Roll(Vec3 position, Ref<MeshCollider> collider, const Bounds& bounds, const Transform& trigger) {
    if (!ground || ground->verts.empty() || ground->vertsLinks.empty() || !ground->isReady ||
        ground->vertColors.size() != ground->verts.size())
        return 0;
    const int nearest = ground->GetClosestIndex(position);
    if (nearest < 0 || ground->vertsLinks[nearest].empty()) return 0;
    const float height = FlattenFrom(nearest, bounds, trigger);
    if (height <= 0) return 0;
    if (collider && !IsCurrentStep())
        if (const int part = ground->GetColliderIndex(collider); part >= 0) ground->QueueCollider(part);
    ground->UpdateMesh(true);
    ReportProgress();
    // The height is a sum over vertices: three bumps of 0.1 m make 0.3, which the pit's factor
    // turns into units of dirt.
    const float quantity = height * ground->heightToQuantityCoversion;
    rolledQuantity += quantity;
    return quantity;
}

// A breadth-first walk over the links. The queue grows while it is read, so the loop goes by
// index: push_back may move the storage. Starting from the neighbours lets a pass begin even where
// the nearest vertex is already flat.
float RollingGround::FlattenFrom(int start, const Bounds& bounds, const Transform& trigger) {
    used.Clear();
    vertsQueue.assign(ground->vertsLinks[start].begin(), ground->vertsLinks[start].end());
    const bool refreshColliders = !IsCurrentStep();
    float height = 0;
    for (std::size_t next = 0; next < vertsQueue.size(); ++next) {
        const int vertex = vertsQueue[next];
        // Several neighbours can queue the same vertex before its turn comes; only its first visit
        // goes further.
        if (!used.Add(vertex)) continue;
        float& z = ground->verts[vertex].z;
        // Only what is raised and under the machine is rolled, and only that carries the pass further.
        if (z <= 0 || !bounds.Contains(trigger.InverseTransformPoint(ground->WorldVertex(vertex)))) continue;
        height += z;
        z = 0;
        // At zero height the vertex fails the test above in later passes, so it is not counted
        // again unless something raises it.
        ++rolled;
        ground->vertColors[vertex] = kRolled;
        if (refreshColliders) ground->QueueCollidersOf(vertex);
        for (const VertexIndex neighbour : ground->vertsLinks[vertex])
            if (!used.Contains(neighbour)) vertsQueue.push_back(neighbour);
    }
    vertsQueue.clear();
    return height;
}

void RollingGround::Finish(bool skipped) {
    // Bumps made now would lock the pit during whatever step comes next.
    StopRoutine(kRoughening);
    BuildingTask::Finish(skipped);
    if (!ground) return;
    // Only the current step levels what the machines left. Ended at another time, it leaves the
    // heights and colours of its vertices alone.
    if (IsCurrentStep())
        for (const VertexIndex vertex : changedVertsList) {
            if (ground->verts[vertex].z > 0 && ground->vertColors[vertex] != kRolled) ground->verts[vertex].z = 0;
            ground->vertColors[vertex] = kRolled;
        }
    if (isGroundInteractable) ground->UnlockGround(&changedVertsList.list());
    else ground->LockGround(&changedVertsList.list());
    rolled = int(changedVertsList.size());
    if (ground->isReady) ground->UpdateMesh(true);
}

// The heights are handed over by value, since the routine may wait for several frames and the
// record need not exist by then.
void RollingGround::LoadVariables(const PlotData& record) {
    StopRoutine(kRoughening);
    rolledQuantity = record.stats.dirtRolled;
    BuildingTask::LoadVariables(record);
    StartRoutine(Restore(record.groundVerts, record.amountToRoll));
}

// Rebuilds the job from the saved heights: inside the square, what stood above zero is a bump
// still to roll, and the rest is laid flat in the rolled colour. Heights saved for another number
// of vertices cannot be matched by index and are ignored.
Routine RollingGround::Restore(std::vector<float> heights, int amountToRoll) {
    FindOwners();
    if (!ground && build) ground = build->GetInChildren<BuildingGround>(Inactive::Include);
    if (!ground) co_return;
    while (!ground->isReady) co_await EndOfFrame();
    isGroundInteractable = ground->IsUnlocked(Ground::kWholeGround);
    const bool haveHeights = heights.size() == ground->verts.size();
    int raised = 0;
    for (int vertex = 0; vertex < ground->vertexCount(); ++vertex) {
        if (!ContainsVert(vertex)) continue;
        if (haveHeights && heights[vertex] > 0) {
            ground->verts[vertex].z = heights[vertex];
            ground->vertColors[vertex] = unrolledTintColor;
            changedVertsList.Add(vertex);
            ++raised;
        } else {
            ground->verts[vertex].z = 0;
            ground->vertColors[vertex] = kRolled;
        }
    }
    // The record keeps the size of the whole job, so what is no longer raised has been rolled.
    changedVerts = std::max(amountToRoll, raised);
    // With 200 saved as the whole job and 50 vertices still raised, 150 count as rolled and
    // progress reads 0.75. If the saved number is below the raised count, that count becomes the
    // whole.
    rolled = std::max(0, changedVerts - raised);
    ground->LockGround(&changedVertsList.list());
    ground->UpdateMesh(true);
    ReportProgress();
    loaded = true;
}

} // namespace bw
