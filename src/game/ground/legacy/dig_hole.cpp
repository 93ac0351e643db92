/*
 * Lowers a ground by one step per bucket contact and counts the steps left, from which the
 * progress follows. Init must run first: until then contacts are ignored. A contact lowers a
 * vertex, stores the mesh and reports, and the one-point Revers takes back the oldest such step.
 * The longer Revers, a dump, raises heights without touching the count or the record of steps.
 */
#include "game/ground/legacy/dig_hole.h"

#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/widgets/graphics/text.h"
#include "game/construction/legacy/building_phase_object.h"
#include "game/machines/excavator/excavator_shovel.h"

#include <cmath>

namespace bw {
namespace {

constexpr std::string_view kBucketTag = "Respawn";
constexpr float kDumpReach = 5;           ///< Metres round the point that a dump spreads over.
constexpr float kFinishedPercent = 5;     ///< The share above which the owner is told.
constexpr float kDiggableRed = 0.1f;      ///< Vertices painted darker than this are not ground.

} // namespace

void DigHole::Init(BuildingPhaseObject& owner) {
    phaseObject = owner;
    isActive = true;
    meshCollider = Get<MeshCollider>();
    filter = Get<MeshRenderer>();
    if (filter) {
        mesh = filter->OwnMesh();
        verts = mesh->vertices;
        colors = mesh->colors;
    }
    // In single precision, as the hole has always been counted: 0.01 / 0.002 falls just short of 5.
    const float steps = std::floor(depth / stepDepthSize);
    // With 4 whole steps to a vertex, a mesh of 100 vertices counts 400.
    holeSize = currentHoleSize = vertexCount() * int(steps);
}

int DigHole::NearestVertex(Vec3 world) const {
    int nearest = -1;
    float best = kInfinity;
    for (int v = 0; v < vertexCount(); ++v) {
        const float distance = Distance(WorldVertex(v), world);
        // On a tie the lower index wins; with no vertices the answer stays -1.
        if (distance < best) {
            best = distance;
            nearest = v;
        }
    }
    return nearest;
}

void DigHole::Store() {
    if (!mesh) return;
    WriteVertices();
    if (meshCollider) meshCollider->SetMesh(mesh);
    hasChanges = false;
}

void DigHole::OnContactEnter(const Contact& contact) {
    if (!isActive || contact.points.empty() || !contact.other || contact.other->object().tag != kBucketTag) return;
    const Ref<ExcavatorShovel> shovel = contact.other->Get<ExcavatorShovel>();
    if (!shovel || !shovel->hasCapacity()) return;
    for (const ContactPoint& point : contact.points) {
        const int v = NearestVertex(point.point);
        if (v < 0) continue;
        // A vertex without a colour counts as diggable; the index test must come first to keep the
        // read in range.
        const bool diggable = v >= Count(colors) || colors[v].r > kDiggableRed;
        if (verts[v].z <= -depth || !diggable) continue;
        verts[v].z -= stepDepthSize;
        --currentHoleSize;
        shovel->AddCapacity();
        // One entry for each step, so a vertex lowered twice stands here twice and can be raised
        // twice.
        changedIndexes.push_back(v);
        Store();
        UpdateCapacity();
    }
}

void DigHole::Revers(Vec3 /*point*/) {
    if (changedIndexes.empty()) return;
    const int v = changedIndexes.front();
    changedIndexes.pop_front();
    verts[v].z += stepDepthSize;
    Store();
    ++currentHoleSize;
    UpdateCapacity();
}

void DigHole::UpdateCapacity() {
    if (holeSize <= 0) return;
    // Of 400 steps, 21 dug make 5.25 percent: the label shows 5% and the owner is told. At 20 dug
    // it is not.
    const float percent = float(holeSize - currentHoleSize) / float(holeSize) * 100;
    if (testLabel) testLabel->SetText(std::to_string(int(std::nearbyint(percent))) + "%");
    if (percent > kFinishedPercent && phaseObject) phaseObject->Finish();
}

float DigHole::Revers(Vec3 point, Vec3 /*vehiclePosition*/, float /*vehicleRadious*/, float quantity, float dist,
                      float radious) {
    struct Queued {
        int vertex;
        float distance;
    };
    std::vector<Queued> queue;
    int nearest = -1;
    float nearestDistance = kInfinity;
    for (int v = 0; v < vertexCount(); ++v) {
        const float distance = Distance(WorldVertex(v), point);
        if (distance > kDumpReach) continue;
        if (distance < nearestDistance) {
            nearestDistance = distance;
            nearest = v;
        }
        if (verts[v].z < dist) queue.push_back({v, distance});
    }
    float left = quantity;
    for (const Queued& next : queue) {
        if (left <= 0) break;
        const bool near = next.vertex == nearest;
        // The heap is a cone under the nearest vertex: if that stands at 0.5, a vertex 2.5 metres
        // off is passed over once above 0.25. A queued vertex implies that a nearest one was
        // found, so the index is valid.
        if (!near && verts[next.vertex].z > (1 - next.distance / kDumpReach) * verts[nearest].z) continue;
        // At 1 metre the share is 0.8 of the quantity, at 2.5 metres half. Shares go out in vertex
        // order, and the last may take more than is left.
        const float share = std::abs(kDumpReach - next.distance) / kDumpReach * quantity;
        verts[next.vertex].z += share * stepDepthSize;
        left -= share;
    }
    if (mesh) {
        mesh->vertices = verts;
        mesh->RecalculateNormals();
    }
    return radious;
}

} // namespace bw
