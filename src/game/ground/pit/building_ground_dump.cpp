// Putting dirt back on the pit: the dump that fills the low places first, and the one that lets dirt run downhill.
#include "game/ground/pit/building_ground.h"

#include "engine/core/random.h"

namespace bw {
namespace {

constexpr float kDefaultDumpReach = 3;  ///< Metres, for a spread radius below 1.
constexpr float kSteepestHeap = 0.95f;  ///< The share of the heap's cap that its middle may reach.
constexpr float kFlatNearestReach = 2;  ///< Metres of the fill-first dump's cone next to untouched ground.
constexpr float kLowPlaceFactor = 1.2f; ///< How low, against the nearest vertex, a vertex must be to be filled first.
constexpr int kFewestShares = 10;       ///< A fill-first share is never more than this part of the drop.
constexpr float kLeastHeapShare = 0.8f; ///< The share that the far rim of a heap gets, against its middle.
constexpr float kNextReachPerMetre = 3.5f;
constexpr float kFallsOnto = 0.1f;    ///< Metres above the nearest vertex from which dirt falls rather than pours.
constexpr float kLeastSpread = 2;     ///< Metres over which falling dirt spreads at least.
constexpr float kLoneVertexFill = 0.2f; ///< Metres that one vertex takes when dirt cannot run anywhere.
constexpr float kFloodThreshold = 0.1f; ///< Metres of height from which the flood fill goes on.

} // namespace

void BuildingGround::Raise(int vertex, float height, float units) {
    if (ReturnsToHole(vertex)) currentDugAmount -= units;
    verts[vertex].z += height;
}

float BuildingGround::Revers(Vec3 point, Vec3 vehiclePosition, float vehicleRadious, float quantity, float dist,
                             float radious) {
    const float reach = radious < 1 ? kDefaultDumpReach : radious;
    const Vec3 local = transform().InverseTransformPoint(point);
    const Vec3 vehicle = transform().InverseTransformPoint(vehiclePosition);
    const float groundHeight = GroundHeight();
    // Every vertex that may take dirt, and those of them to fill first, in the order found.
    std::vector<Candidate> all, low;
    int nearest = kNone;
    float nearestDistance = kInfinity;
    VisitNear(local, reach, [&](int vertex, float distance) {
        if (!IsWithinReachOfWork(vertex) || distance >= reach || Distance(verts[vertex], vehicle) <= vehicleRadious)
            return;
        if (distance < nearestDistance) {
            nearest = vertex;
            nearestDistance = distance;
        }
        // The heap may rise to a rough cone over the drop, lower at its rim.
        const float slope = Clamp((reach - distance) / reach, 0, kSteepestHeap);
        const float cap = HasParts() ? slope * (Random::Shared().Value() / 5 + 0.9f)
                                     : Clamp(std::fmod(WorldVertex(vertex).y, 1.0f), 0.9f, 1) * slope * dist;
        if (verts[vertex].z >= cap || (InHole(vertex) && !IsOpen(vertex))) return;
        if (verts[vertex].z < 0) low.push_back({vertex, distance});
        all.push_back({vertex, distance});
        QueueCollidersOf(vertex);
    });
    if (nearest == kNone) nearest = 0;
    const auto nearestHeight = [&] { return verts[nearest].z; };
    const float cone = nearestHeight() == 0 ? kFlatNearestReach : reach;
    if (all.empty() && low.empty()) return 0;

    for (const auto [vertex, distance] : all)
        if (cone != distance && verts[vertex].z / (cone - distance) < kLowPlaceFactor * nearestHeight() / cone)
            low.push_back({vertex, distance});

    const auto fitsUnder = [&](int vertex, float share) {
        return groundHeight + verts[vertex].z + share * stepDepthSize <= dist;
    };
    float remaining = quantity;
    const float lowShare = quantity / float(std::max(Count(low), kFewestShares));
    for (const auto [vertex, distance] : low) {
        if (remaining <= 0) break;
        if (vertex != nearest && verts[vertex].z > nearestHeight()) continue;
        const float share = std::min(lowShare, remaining);
        if (!fitsUnder(vertex, share)) continue;
        remaining -= share;
        Raise(vertex, share * stepDepthSize, share);
    }

    // Heap up the rest, pass after pass, until it is all placed or a pass places nothing.
    const float rest = remaining;
    for (bool placed = true; remaining > 0 && placed && !all.empty();) {
        placed = false;
        for (const auto [vertex, distance] : all) {
            if (remaining <= 0) break;
            const float share =
                std::min(Clamp(distance / cone, kLeastHeapShare, 1) * rest / float(all.size()), remaining);
            if (!fitsUnder(vertex, share)) break;
            remaining -= share;
            placed = true;
            if (verts[vertex].z > 0) {
                currentHeapAmount += share;
                maxHeapAmount = std::max(maxHeapAmount, currentHeapAmount);
            }
            Raise(vertex, share * stepDepthSize, share);
        }
    }

    UpdateMesh(true);
    if (remaining > 0) return -(quantity - remaining);
    return std::max(1.0f, kNextReachPerMetre * std::abs(nearestHeight()));
}

Vec3 BuildingGround::KeepInsidePlan(Vec3 localPoint, float radius) const {
    const auto keep = [radius](float at, float extent) {
        const float excess = std::abs(at) + radius - extent;
        if (excess <= 0) return at;
        return at >= 0 ? at - excess : at + excess;
    };
    return {keep(localPoint.x, boundsExtentX), keep(localPoint.y, boundsExtentY), localPoint.z};
}

float BuildingGround::Revers2(Vec3 point, Vec3 sourcePosition, float quantity, float radious, Vec3 vehiclePos,
                              float vehicleRadious) {
    if (!HasParts() || verts.empty() || vertsLinks.empty() || !inited) return 0;
    const Vec3 drop = KeepInsidePlan(transform().InverseTransformPoint(point), radious);
    if (!IsOpenAt(point)) return 0;
    const float sourceHeight = transform().InverseTransformPoint(sourcePosition).z;
    const Vec3 vehicle = transform().InverseTransformPoint(vehiclePos);
    const float reach = std::max(radious, 1.0f);

    int count = 0;
    int nearest = kNone;
    float nearestDistance = kInfinity;
    VisitNear(drop, reach, [&](int vertex, float distance) {
        QueueCollidersOf(vertex);
        ++count;
        if (distance < nearestDistance) {
            nearest = vertex;
            nearestDistance = distance;
        }
    });
    const int shares = count - 1;
    if (nearest == kNone || shares == 0) return 0;

    const float top = verts[nearest].z;
    const float spread = top + kFallsOnto < sourceHeight ? std::max(2 * top, kLeastSpread) : reach;
    std::vector<int> queue;
    for (const VertexIndex neighbour : vertsLinks[nearest])
        if (verts[neighbour].z <= top + kFallsOnto) queue.push_back(neighbour);

    float remaining = quantity;
    if (queue.empty()) {
        // Nowhere lower to run to: the nearest vertex takes a little.
        const float height = Clamp(quantity / heightToQuantityCoversion, 0, kLoneVertexFill);
        if (height > 0) {
            Raise(nearest, height, height * heightToQuantityCoversion);
            remaining -= height * heightToQuantityCoversion;
        }
    } else {
        const float share = quantity / float(shares);
        usedIndexes.Clear();
        for (std::size_t next = 0; next < queue.size() && remaining > 0; ++next) {
            const int vertex = queue[next];
            if (!IsWithinReachOfWork(vertex) || usedIndexes.Contains(vertex)) continue;
            const float distance = PlanDistance(verts[vertex], drop);
            if (distance > spread) continue;
            usedIndexes.Add(vertex);
            // What lands on a heap is loose, so it raises the heap by less than it costs, and less towards the rim.
            const bool onHeap = verts[vertex].z > 0;
            const float bought =
                std::min(onHeap ? share * (2 - 2 * distance / spread) : share, remaining) / heightToQuantityCoversion;
            const float rise = onHeap ? bought / float(multiplierIndex) : bought;
            const bool clearOfVehicle = vehicleRadious > 0 ? PlanDistance(verts[vertex], vehicle) > vehicleRadious
                                                           : distance > vehicleRadious;
            if (rise > 0 && clearOfVehicle) {
                if (ReturnsToHole(vertex)) currentDugAmount -= bought * heightToQuantityCoversion;
                remaining -= bought * heightToQuantityCoversion;
                verts[vertex].z += rise;
            }
            for (const VertexIndex neighbour : vertsLinks[vertex])
                if (!usedIndexes.Contains(neighbour) && verts[neighbour].z <= verts[vertex].z) queue.push_back(neighbour);
        }
    }

    percentageOfDugHole = GetPercent();
    UpdateMesh(true);
    if (remaining > 0) return -(quantity - remaining);
    return spread;
}

float BuildingGround::VertexFloodFill(int first, int vertex, float amount, Vec3 localHit, float radius, int shares,
                                      float left) {
    usedIndexes.Add(vertex);
    const float share = DivideOrZero(amount, float(shares));
    for (const VertexIndex neighbour : vertsLinks.at(vertex)) {
        if (usedIndexes.Contains(neighbour) || PlanDistance(verts[neighbour], localHit) > radius) continue;
        usedIndexes.Add(neighbour);
        if (verts[neighbour].z + share * stepDepthSize < verts[first].z) {
            verts[neighbour].z += share * stepDepthSize;
            left -= share;
            if (InHole(neighbour)) currentDugAmount -= share;
        }
        if (left != amount && std::abs(verts[neighbour].z) > kFloodThreshold)
            left = Clamp(VertexFloodFill(first, neighbour, amount, localHit, radius, shares, left), 0, amount);
    }
    return left;
}

} // namespace bw
