#pragma once

#include "engine/core/vector.h"

#include <memory>
#include <vector>

namespace bw {

/// The curve of a lane or a turn, with samples about a metre apart for cars to follow.
struct QLBezier {
    Vec3 startPoint, endPoint;
    Vec3 ctrlPoint1, ctrlPoint2;
    std::vector<Vec3> points{}; ///< Without the start; the last is the end.

    /// Straight, and sampled. With `middle` both control points lie halfway, else at a quarter from each end.
    static std::shared_ptr<QLBezier> Create(Vec3 startPoint, Vec3 endPoint, bool middle);
    /// With `middle` it sets off along `dir`. It is not sampled.
    static std::shared_ptr<QLBezier> Create(Vec3 startPoint, Vec3 endPoint, Vec3 dir, bool middle);
    static Vec3 GetCubicCurvePoint(Vec3 p1, Vec3 p2, Vec3 p3, Vec3 p4, float t);

    Vec3 At(float t) const { return GetCubicCurvePoint(startPoint, ctrlPoint1, ctrlPoint2, endPoint, t); }
    void UpdatePoints();
    /// The nearest sample; zero when there are none.
    Vec3 GetNearestPoint(Vec3 p) const;
};

using QLBezierPtr = std::shared_ptr<QLBezier>;

} // namespace bw
