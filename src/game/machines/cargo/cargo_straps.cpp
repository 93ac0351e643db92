/*
 * Ties loads to the bed's anchors and draws the ties as lines. Bind stores one end per anchor,
 * with the tie point in the load's own space, and Draw turns it into world space on each call, so
 * the strap follows a moving load. Bind only appends; Unbind, Clear and the clean-up in Draw
 * remove ends.
 */
#include "game/machines/cargo/cargo_straps.h"

#include "engine/render/line_renderer.h"

namespace bw {
namespace {

constexpr int kTiedPoints = 4; ///< Of a load's tie-down points, the highest this many take straps.

/// The highest points first. With fewer than four, the first point stands in for the rest.
std::vector<Vec3> HighestPoints(const Transform& load, std::span<const Vec3> points) {
    std::vector<Vec3> chosen;
    if (points.empty()) return chosen;
    std::vector<Vec3> left(points.begin(), points.end());
    for (int i = 0; i < kTiedPoints; ++i) {
        if (left.empty()) {
            // Two points A and B, B the higher, give B, A, A, A.
            chosen.push_back(points.front());
            continue;
        }
        // Heights are compared in world space, so a tilted load is tied at what is uppermost now.
        const auto highest = std::ranges::max_element(
            left, [&](Vec3 a, Vec3 b) { return load.TransformPoint(a).y < load.TransformPoint(b).y; });
        chosen.push_back(*highest);
        left.erase(highest);
    }
    return chosen;
}

} // namespace

void CargoStraps::Bind(const RefList<LineRenderer>& anchors, Transform& load, std::span<const Vec3> points) {
    const std::vector<Vec3> chosen = HighestPoints(load, points);
    if (chosen.empty()) return;
    // Chosen points are not used up: several anchors may share one.
    for (const Ref<LineRenderer>& anchor : anchors) {
        if (!anchor) continue;
        const Vec3 at = anchor->transform().position();
        const auto nearest = std::ranges::min_element(chosen, [&](Vec3 a, Vec3 b) {
            return DistanceSquared(load.TransformPoint(a), at) < DistanceSquared(load.TransformPoint(b), at);
        });
        ends.push_back({anchor, load, *nearest});
    }
}

void CargoStraps::Unbind(const Transform& load) {
    std::erase_if(ends, [&](const End& end) { return end.load.get() == &load; });
}

void CargoStraps::Draw(const RefList<LineRenderer>& anchors) {
    // The drawn flag allows one more pass after the last strap is gone, which empties the lines
    // left on the anchors.
    if (ends.empty() && !drawn) return;
    for (const Ref<LineRenderer>& anchor : anchors) {
        if (!anchor) continue;
        const Vec3 at = anchor->transform().position();
        anchor->useWorldSpace = true;
        anchor->points.clear();
        // There and back for each strap, so that one line draws them all.
        for (const End& end : ends)
            if (end.anchor == anchor && end.load) {
                const Vec3 tied = end.load->TransformPoint(end.point);
                // Each strap finishes at the anchor, so the segment to the next strap's point runs
                // along that strap. Two straps make eight points and no stray line.
                anchor->points.insert(anchor->points.end(), {tied, at, tied, at});
            }
    }
    std::erase_if(ends, [](const End& end) { return !end.load || !end.anchor; });
    drawn = !ends.empty();
}

} // namespace bw
