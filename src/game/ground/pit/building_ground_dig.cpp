// Taking dirt out of the pit: the bucket's cone, the older tools' dig, and single vertices.
#include "game/ground/pit/building_ground.h"

namespace bw {
namespace {

/// The older dig's reach next to untouched ground, in metres.
constexpr float kReachOnSurface = 0.5f;

} // namespace

float BuildingGround::GroundHeight() const { return transform().position().y; }

float BuildingGround::CutDownTo(int vertex, float height) {
    float& z = verts[vertex].z;
    if (height >= z) return 0;
    float units = (z - height) * heightToQuantityCoversion;
    // A heap is looser than the soil that it came from, so the part of the cut above 0 counts again for each step of
    // density. Only that part: cutting a heap in slices yields what cutting it at once does.
    const float heapCut = std::max(z, 0.0f) - std::max(height, 0.0f);
    if (heapCut > 0) units += heapCut * heightToQuantityCoversion * float(multiplierIndex - 1);
    if (InHole(vertex)) currentDugAmount += units;
    z = height;
    return units;
}

float BuildingGround::Dig2(const Transform& digPoint, float radious) {
    if (dig2Locked || !IsOpenAt(digPoint.position())) return 0;
    dig2Locked = true;
    const Vec3 point = transform().InverseTransformPoint(digPoint.position());
    float taken = 0;
    bool progressed = false;
    VisitNear(point, radious, [&](int vertex, float distance) {
        if (distance >= radious || !IsWithinReachOfWork(vertex) || !CanBeDug(vertex)) return;
        // A pit without parts is never dug below the floor of its hole.
        if (!HasParts() && verts[vertex].z <= -maxHoleDepth) return;
        QueueCollidersOf(vertex);
        // The cut is a cone: `radious` deep under the dig point, and level with it at the rim.
        taken += CutDownTo(vertex, point.z - (radious - distance));
        if (verts[vertex].z < 0 && InHole(vertex) && IsOpen(vertex)) progressed = true;
    });
    hasChanges = true;
    if (progressed) percentageOfDugHole = GetPercent();
    UpdateMesh(true);
    return taken;
}

float BuildingGround::Dig(Vec3 point, Vec3 vehiclePosition, float vehicleRadious, float quantity, float maxDepth,
                          float radious) {
    const Vec3 local = transform().InverseTransformPoint(point);
    const Vec3 vehicle = transform().InverseTransformPoint(vehiclePosition);
    const float floor = GroundHeight() - maxHoleDepth;
    std::vector<Candidate> found;
    int nearest = kNone;
    float nearestDistance = kInfinity;
    VisitNear(local, radious, [&](int vertex, float /*planDistance*/) {
        const float distance = Distance(verts[vertex], local);
        if (distance >= radious || Distance(verts[vertex], vehicle) <= vehicleRadious) return;
        if (distance < nearestDistance) {
            nearest = vertex;
            nearestDistance = distance;
        }
        const float height = WorldVertex(vertex).y;
        if (height <= maxDepth || height <= floor || !CanBeDug(vertex)) return;
        found.push_back({vertex, distance});
        QueueCollidersOf(vertex);
    });
    if (nearest == kNone) return radious;

    std::ranges::stable_sort(found, {}, &Candidate::distance);
    const float nearestHeight = verts[nearest].z;
    const float reach = nearestHeight == 0 ? kReachOnSurface : radious;
    const float share = DivideOrZero(quantity, float(found.size()));
    float remaining = quantity;
    bool progressed = false;
    for (const auto [vertex, distance] : found) {
        if (remaining <= 0) break;
        // Beyond the nearest vertex, only what stands above a cone through it is taken.
        if (vertex != nearest && verts[vertex].z < (1 - distance / reach) * nearestHeight) continue;
        if (verts[vertex].z > 0) currentHeapAmount -= share;
        if (InHole(vertex)) currentDugAmount += share;
        remaining -= share;
        verts[vertex].z -= share * stepDepthSize;
        hasChanges = true;
        if (verts[vertex].z < 0 && InHole(vertex) && IsOpen(vertex)) progressed = true;
    }
    if (progressed) percentageOfDugHole = GetPercent();
    UpdateMesh(true);
    return reach;
}

void BuildingGround::Dig(Vec3 point, float quantity) { MoveNearestVertex(point, -quantity * stepDepthSize, false); }

void BuildingGround::Revers(Vec3 point, float quantity) { MoveNearestVertex(point, quantity * stepDepthSize, true); }

void BuildingGround::MoveNearestVertex(Vec3 point, float rise, bool anywhere) {
    if (!IsOpenAt(point)) return;
    const Vec3 local = transform().InverseTransformPoint(point);
    int nearest = kNone;
    float best = kInfinity;
    for (int vertex = 0; vertex < vertexCount(); ++vertex) {
        if (!anywhere && !IsWithinReachOfWork(vertex)) continue;
        const float distance = DistanceSquared(verts[vertex], local);
        if (distance < best) {
            nearest = vertex;
            best = distance;
        }
    }
    if (nearest == kNone) nearest = GetClosestIndex2D(point);
    if (nearest == kNone) return;
    SetHeight(nearest, verts[nearest].z + rise);
    UpdateMesh(true);
}

} // namespace bw
