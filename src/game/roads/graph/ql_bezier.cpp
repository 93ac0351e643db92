/*
 * Builds lane and turn curves as cubic Béziers and samples them for position lookups. Create
 * places the control points, and UpdatePoints fills `points`, which GetNearestPoint searches. A
 * curve from the overload with `dir` has no samples until UpdatePoints is called.
 */
#include "game/roads/graph/ql_bezier.h"

#include "game/roads/graph/nearest.h"
#include "game/roads/ql_road_manager.h"

namespace bw {
namespace {

constexpr int kFewestSamples = 3;

QLBezierPtr Straight(Vec3 start, Vec3 end, bool middle) {
    const auto along = [&](float share) { return MoveTowards(start, end, Distance(start, end) * share); };
    return std::make_shared<QLBezier>(QLBezier{start, end, along(middle ? 0.5f : 0.25f), along(middle ? 0.5f : 0.75f)});
}

} // namespace

QLBezierPtr QLBezier::Create(Vec3 startPoint, Vec3 endPoint, bool middle) {
    QLBezierPtr curve = Straight(startPoint, endPoint, middle);
    curve->UpdatePoints();
    return curve;
}

QLBezierPtr QLBezier::Create(Vec3 startPoint, Vec3 endPoint, Vec3 dir, bool middle) {
    if (!middle) return Straight(startPoint, endPoint, false);
    const float span = Distance(startPoint, endPoint);
    // With a unit `dir`, a span of 20 and a strength of 4 put both control points 5 m out along
    // `dir`.
    const Vec3 control =
        MoveTowards(startPoint, startPoint + dir * span, span / QLRoadManager::Current().turnBezierStrength);
    return std::make_shared<QLBezier>(QLBezier{startPoint, endPoint, control, control});
}

Vec3 QLBezier::GetCubicCurvePoint(Vec3 p1, Vec3 p2, Vec3 p3, Vec3 p4, float t) {
    t = Clamp01(t);
    // Returns the end itself, so that the last sample matches it without rounding.
    if (t == 1) return p4;
    // From the first point, or rounding would make a level lane wobble, kilometres from the origin.
    const float u = 1 - t;
    return p1 + (3 * u * u * t * (p2 - p1) + 3 * u * t * t * (p3 - p1) + t * t * t * (p4 - p1));
}

void QLBezier::UpdatePoints() {
    const float span = Distance(startPoint, endPoint);
    // One sample for each whole metre between the ends: 10.7 gives 10, at t = 0.1 to 1, while 2.5
    // is raised to 3. A span that is not finite has no valid int, so it takes the minimum.
    const int count = std::isfinite(span) ? std::max(TruncateToInt(span), kFewestSamples) : kFewestSamples;
    points.resize(count);
    for (int i = 0; i < count; ++i) points[i] = At(float(i + 1) / float(count));
}

Vec3 QLBezier::GetNearestPoint(Vec3 p) const {
    const Vec3* nearest = Least(points, [p](Vec3 sample) { return Distance(sample, p); });
    return nearest ? *nearest : kZero;
}

} // namespace bw
