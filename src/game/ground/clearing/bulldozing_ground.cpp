// Breaking an old slab: the breaker sinks it around its point, cracks show around the break, and debris falls on the
// pit below for the rolling step that follows.
#include "game/ground/clearing/bulldozing_ground.h"

#include "engine/core/random.h"
#include "game/construction/building/building.h"
#include "game/construction/tasks/mono_task.h"
#include "game/ground/clearing/rolling_ground.h"
#include "game/ground/pit/building_ground.h"
#include "game/session/records/plot_data.h"

#include <algorithm>
#include <numeric>

namespace bw {
namespace {

constexpr Color kWhole = Color::Bytes(255, 255, 255, 255);
constexpr Color kCrushed = Color::Bytes(255, 0, 0, 255);
constexpr Color kCracked = Color::Bytes(0, 0, 255, 255);
constexpr float kLowest = -0.1f, kHighest = 5; ///< Metres that a crushed vertex may reach.
constexpr int kFewestLinks = 5;                ///< A pit vertex with fewer is on the rim, where no debris is scattered.
constexpr float kSamePlace = 1e-4f;            ///< Metres in the plan.

} // namespace

// Answers true the first time a vertex is crushed and false afterwards, which lets Crush count it
// once however often it is hit. The depth is limited: a vertex at 0.05 struck by 0.2 stops at
// -0.1, not -0.15. The colours must already match the vertices in number.
bool CrushVertex(PartingGround& slab, int vertex, float depth) {
    slab.verts[vertex].z = Clamp(slab.verts[vertex].z - depth, kLowest, kHighest);
    slab.QueueCollidersOf(vertex);
    const bool whole = slab.vertColors[vertex] != kCrushed;
    slab.vertColors[vertex] = kCrushed;
    for (const VertexIndex neighbour : slab.vertsLinks[vertex])
        if (slab.vertColors[neighbour] == kWhole) slab.vertColors[neighbour] = kCracked;
    return whole;
}

void BulldozingGround::Init() {
    FindOwners();
    if (!otherGround && build) otherGround = build->GetInChildren<BuildingGround>(Inactive::Include);
    PartingGround::Init();
    // Adds colours for vertices that have none and leaves existing ones as they are.
    vertColors.resize(verts.size(), kWhole);
    if (!otherGround) return;
    otherGround->initGround = true;
    rolling = FindRolling();
    if (!rolling) return;
    // Added without duplicates, since FindRolling may have taken the step from this very list.
    AddUnique(otherGround->rollingGround, rolling);
    // The debris is what is to be rolled, not bumps of the rolling step's own.
    rolling->initWholeGround = false;
}

// Prefers a step already linked to the pit that lies within the building's size of this slab, and
// falls back on the first one in the building. Without a building the reach is 0, which no
// distance can be below, so the answer is null. It needs `otherGround`, which Init checks
// beforehand.
Ref<RollingGround> BulldozingGround::FindRolling() const {
    const float reach = build ? build->size : 0;
    for (const Ref<RollingGround> step : otherGround->rollingGround)
        if (step && Distance(step->transform().position(), transform().position()) < reach) return step;
    return build ? build->GetInChildren<RollingGround>(Inactive::Include) : nullptr;
}

bool BulldozingGround::Crush(Vec3 worldSpacePosition, float range, float crushingSpeed) {
    // Before the step, or while either ground is still being read, there is nothing to break or to fall on.
    if (!inited || !isReady || !otherGround || !otherGround->isReady || vertColors.size() != verts.size()) return false;
    bool changed = false;
    for (const VertexIndex vertex : VerticesInRange(transform().InverseTransformPoint(worldSpacePosition), range)) {
        // A vertex sunk to 0 or below is finished. One above that can be struck again: it goes on
        // sinking and dropping debris, but adds nothing more to `crushedVerts`.
        if (verts[vertex].z <= 0) continue;
        changed = true;
        if (CrushVertex(*this, vertex, crushingSpeed)) ++crushedVerts;
        DropDebrisUnder(vertex, crushingSpeed);
    }
    // Both meshes and the colliders are brought up to date once per blow, after the last vertex
    // has moved.
    if (changed) {
        UpdateMesh();
        otherGround->UpdateMesh(true);
        UpdateColliders(false);
    }
    ReportProgress();
    return changed;
}

VertexList BulldozingGround::VerticesInRange(Vec3 localPoint, float range) const {
    // The slab under the blow breaks first, whatever the mesh's spacing; from it the break spreads through the links.
    VertexList queue = GetClosestIndexes2D(localPoint, false), found = queue;
    std::vector<bool> seen(verts.size());
    for (const VertexIndex under : queue) seen[under] = true;
    for (std::size_t next = 0; next < queue.size(); ++next)
        for (const VertexIndex neighbour : vertsLinks[queue[next]]) {
            // The distance includes height, so a vertex that has sunk can fall out of range though
            // it is near in the plan. A vertex out of range also stops the spread there, as its
            // links are not followed.
            if (seen[neighbour] || Distance(verts[neighbour], localPoint) >= range) continue;
            seen[neighbour] = true;
            found.push_back(neighbour);
            queue.push_back(neighbour);
            // Its twins across a seam break with it, but the flood goes on from it alone.
            for (const VertexIndex twin : GetClosestIndexes2D(verts[neighbour], false))
                if (!seen[twin] && PlanDistance(verts[twin], verts[neighbour]) < kSamePlace) {
                    seen[twin] = true;
                    found.push_back(twin);
                }
        }
    return found;
}

void BulldozingGround::DropDebrisUnder(int vertex, float crushingSpeed) {
    const int below = otherGround->GetClosestIndex2D(WorldVertex(vertex));
    if (below < 0) return;
    float& height = otherGround->verts[below].z;
    // Counts a pit vertex as it leaves 0, so later debris on the same spot raises it without
    // counting again.
    if (height == 0) ++changedVertsInOther;
    otherGround->vertColors[below] = kCrushed;
    // With a greatest height of 0.2 and a speed of 0.1, each drop adds 0.04 until the limit is
    // reached.
    height = Clamp(height + 2 * crushingSpeed * maxDebrieHeight, 0, maxDebrieHeight);
    changedVertsList.Add(below);
}

void BulldozingGround::UpdateMesh() { WriteMesh(true); }

void BulldozingGround::ReportProgress() {
    // The share is of all slab vertices, 50 of 200 being 0.25; an empty mesh reports nothing
    // rather than dividing by zero.
    if (build && vertexCount() > 0) JobProgress(float(crushedVerts) / float(vertexCount()));
}

void BulldozingGround::Finish(bool skipped) {
    PartingGround::Finish(skipped);
    // Scattering has to come before the handover below, because it adds to both the count and the
    // list that the rolling step receives.
    if (skipped && otherGround) ScatterDebris();
    if (!rolling) return;
    rolling->readMesh = false;
    rolling->initWholeGround = false;
    rolling->changedVerts = changedVertsInOther;
    rolling->changedVertsList = changedVertsList;
}

// Gives a skipped step the debris that breaking would have left. Slab vertices are drawn at random
// without repeats, so the loop ends even if the pit has too few free spots. Debris that has
// already fallen counts towards the goal.
void BulldozingGround::ScatterDebris() {
    const float wanted = monotask ? monotask->minRequiredPercent : 1;
    std::vector<int> untried(verts.size());
    std::iota(untried.begin(), untried.end(), 0);
    Random& random = Random::Shared();
    // Pit vertices are counted against the slab's total: a wanted share of 0.8 with 200 slab
    // vertices stops at 160 lifted ones.
    while (!untried.empty() && float(changedVertsInOther) / float(vertexCount()) < wanted) {
        // With 10 left the upper bound is 9.999, which truncates to the last index, 9.
        const std::size_t pick = std::size_t(random.Range(0, float(untried.size()) - 0.001f));
        const int vertex = untried[pick];
        // Filling the gap with the last entry removes the pick without shifting the rest; order
        // does not matter in a random draw.
        untried[pick] = untried.back();
        untried.pop_back();
        const int below = otherGround->GetClosestIndex2D(WorldVertex(vertex));
        if (below < 0 || otherGround->verts[below].z != 0 || Count(otherGround->vertsLinks[below]) < kFewestLinks)
            continue;
        ++changedVertsInOther;
        otherGround->vertColors[below] = kCrushed;
        otherGround->verts[below].z = random.Range(0, maxDebrieHeight);
        changedVertsList.Add(below);
    }
    otherGround->UpdateMesh(true);
}

void BulldozingGround::LoadVariables(const PlotData& record) {
    PartingGround::LoadVariables(record);
    changedVertsInOther = record.amountToRoll;
    // Emptied here because RestoreDebris fills it again from the recorded heights, while the count
    // comes straight from the record.
    changedVertsList.Clear();
    StartRoutine(Restore(record.groundVerts, record.bulldozingGroundVerts));
}

// Takes the heights by value, since it waits across frames and the caller's record need not last
// that long. It looks up the owners itself, so it does not depend on Init having done so.
Routine BulldozingGround::Restore(std::vector<float> pitHeights, std::vector<float> slabHeights) {
    FindOwners();
    if (!otherGround && build) otherGround = build->GetInChildren<BuildingGround>(Inactive::Include);
    while (!isReady || (otherGround && !otherGround->isReady)) co_await EndOfFrame();
    vertColors.resize(verts.size(), kWhole);
    // A record of another ground's size belongs to another mesh: applied, it would scatter nonsense.
    if (otherGround && pitHeights.size() == otherGround->verts.size()) RestoreDebris(pitHeights);
    if (slabHeights.size() == verts.size()) RestoreSlab(slabHeights);
    // Cracks are painted after the slab's heights are restored, as they are derived from its
    // crushed vertices, and once at most for this object.
    if (!loadingCracks) {
        loadingCracks = true;
        PaintCracks();
    }
    UpdateMesh();
    UpdateColliders(true);
    ReportProgress();
}

void BulldozingGround::RestoreDebris(const std::vector<float>& heights) {
    // Brought into the pit's own space, where its vertices are measured.
    const Vec3 slab = otherGround->transform().InverseTransformPoint(transform().position());
    const float reach = build ? build->size : 0;
    for (int vertex = 0; vertex < otherGround->vertexCount(); ++vertex) {
        Vec3& place = otherGround->verts[vertex];
        place.z = std::max(heights[vertex], 0.f);
        otherGround->vertColors[vertex] = place.z > 0 ? kCrushed : kWhole;
        // Debris beyond the building's size is still coloured and raised, but left out of this
        // slab's list.
        if (place.z > 0 && Distance(place, slab) < reach) changedVertsList.Add(vertex);
    }
    otherGround->UpdateMesh(true);
    otherGround->LockGround(&changedVertsList.list());
}

void BulldozingGround::RestoreSlab(const std::vector<float>& heights) {
    for (int vertex = 0; vertex < vertexCount(); ++vertex) {
        // Compares with the heights that the mesh holds now, so it must run before any blow; the
        // slightest difference counts as crushed. Restore has checked that the sizes agree.
        if (heights[vertex] == verts[vertex].z) {
            vertColors[vertex] = kWhole;
            continue;
        }
        verts[vertex].z = heights[vertex];
        vertColors[vertex] = kCrushed;
        ++crushedVerts;
    }
}

// One pass is enough in any vertex order. If 3 is crushed and linked to 1 and 7, then 1 is
// whitened first and cracked when 3 is reached, while 7 is cracked by 3 and left so on its own
// turn.
void BulldozingGround::PaintCracks() {
    for (int vertex = 0; vertex < vertexCount(); ++vertex) {
        if (vertColors[vertex] == kCrushed) {
            for (const VertexIndex neighbour : vertsLinks[vertex])
                if (vertColors[neighbour] != kCrushed) vertColors[neighbour] = kCracked;
        } else if (vertColors[vertex] != kCracked) {
            vertColors[vertex] = kWhole;
        }
    }
}

} // namespace bw
