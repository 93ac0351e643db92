#include "driver/operator/way_round.h"

#include <algorithm>
#include <cmath>

namespace bw::driver {
namespace {

constexpr float kOutside = 0.05f; ///< Metres by which a corner lies outside its box, so that the ways along it are clear.

/// A box in the plan, grown by the room that the machine keeps from it.
struct Keep {
    float minX, minZ, maxX, maxZ;

    /// Whether the segment passes through the inside, not only along an edge or over a corner.
    bool Blocks(Vec3 a, Vec3 b) const {
        float enter = 0, leave = 1;
        const auto clip = [&](float start, float delta, float low, float high) {
            if (std::abs(delta) < 1e-6f) return start > low && start < high;
            float t0 = (low - start) / delta, t1 = (high - start) / delta;
            if (t0 > t1) std::swap(t0, t1);
            enter = std::max(enter, t0);
            leave = std::min(leave, t1);
            return enter < leave;
        };
        const float length = FlatDistance(b, a);
        return clip(a.x, b.x - a.x, minX, maxX) && clip(a.z, b.z - a.z, minZ, maxZ) &&
               (leave - enter) * length > kOutside;
    }
};

/// How far the box may grow in the plan, the same on every side, before it takes in the point.
float RoomTo(const Bounds& box, Vec3 point) {
    const Vec3 nearest = box.ClosestPoint(point);
    return std::max(std::abs(point.x - nearest.x), std::abs(point.z - nearest.z));
}

} // namespace

std::vector<Vec3> WayRound(Vec3 from, Vec3 to, const std::vector<Bounds>& around, float clearance,
                           const std::function<bool(Vec3)>& drivable) {
    std::vector<Keep> keeps;
    // The points of the way: its ends first, then the corners of each box's room.
    std::vector<Vec3> points{from, to};
    for (const Bounds& box : around) {
        // Standing close already, it may leave, or arrive, so long as it comes no closer.
        const float room = std::min({clearance, RoomTo(box, from) - kOutside, RoomTo(box, to) - kOutside});
        if (room < 0) continue;
        const Keep keep{box.min().x - room, box.min().z - room, box.max().x + room, box.max().z + room};
        keeps.push_back(keep);
        for (const float x : {keep.minX - kOutside, keep.maxX + kOutside})
            for (const float z : {keep.minZ - kOutside, keep.maxZ + kOutside})
                if (const Vec3 corner{x, from.y, z}; !drivable || drivable(corner)) points.push_back(corner);
    }
    const auto clear = [&](Vec3 a, Vec3 b) {
        return std::ranges::none_of(keeps, [&](const Keep& keep) { return keep.Blocks(a, b); });
    };
    if (clear(from, to)) return {};

    // The shortest way over the corners, each leg clear.
    const std::size_t count = points.size();
    std::vector<float> cost(count, kInfinity);
    std::vector<std::size_t> previous(count, count);
    std::vector<bool> done(count, false);
    cost[0] = 0;
    for (;;) {
        std::size_t next = count;
        for (std::size_t i = 0; i < count; ++i)
            if (!done[i] && cost[i] < kInfinity && (next == count || cost[i] < cost[next])) next = i;
        if (next == count || next == 1) break;
        done[next] = true;
        for (std::size_t i = 0; i < count; ++i)
            if (!done[i] && cost[next] + FlatDistance(points[next], points[i]) < cost[i] &&
                clear(points[next], points[i])) {
                cost[i] = cost[next] + FlatDistance(points[next], points[i]);
                previous[i] = next;
            }
    }
    std::vector<Vec3> corners;
    if (cost[1] == kInfinity) return corners;
    for (std::size_t at = previous[1]; at != 0; at = previous[at]) corners.push_back(points[at]);
    std::ranges::reverse(corners);
    return corners;
}

} // namespace bw::driver
