/*
 * Builds, reshapes and measures plane outlines held as plain point lists, and cuts them into
 * triangles. Outlines are closed without repeating the first point, since Corner wraps round from
 * either end. Winding may go either way because SignedArea is asked for it: Inset uses its sign to
 * tell inwards from outwards, and Triangulate to walk the corners counter-clockwise, as IsEar
 * needs.
 */
#include "engine/modelling/profile.h"

#include "engine/core/containers.h"

#include <numeric>

namespace bw {
namespace {

// The added count lets the index be -1: with 4 points, (-1 + 4) % 4 is 3. An empty outline would
// divide by zero, but callers ask only from within a loop over its points.
Vec2 Corner(const Profile& outline, int index) { return outline[(index + Count(outline)) % Count(outline)]; }

Vec2 LeftOf(Vec2 direction) { return {-direction.y, direction.x}; }

/// Whether the corner `b` of a counter-clockwise outline can be cut off.
bool IsEar(const Profile& outline, const std::vector<int>& remaining, Vec2 a, Vec2 b, Vec2 c) {
    // A straight or reflex corner is no ear.
    if (Cross(b - a, c - b) <= 0) return false;
    return std::none_of(remaining.begin(), remaining.end(), [&](int index) {
        const Vec2 p = outline[index];
        // Compared by position rather than index, so a second corner at the same place does not
        // block the ear.
        if (p == a || p == b || p == c) return false;
        return Cross(b - a, p - a) >= 0 && Cross(c - b, p - b) >= 0 && Cross(a - c, p - c) >= 0;
    });
}

} // namespace

Profile Rounded(const Profile& outline, float reach, int steps) {
    // Below one half, so that the curves at both ends of an edge cannot cross: each takes at most
    // 45% and leaves 10% between them.
    constexpr float kMostOfAnEdge = 0.45f;
    Profile rounded;
    for (int i = 0; i < Count(outline); ++i) {
        const Vec2 corner = outline[i];
        const Vec2 from = corner + ClampLength((Corner(outline, i - 1) - corner) * kMostOfAnEdge, reach);
        const Vec2 to = corner + ClampLength((Corner(outline, i + 1) - corner) * kMostOfAnEdge, reach);
        // A quadratic Bézier curve with the corner as its control point. It yields steps + 1
        // points, and steps must be at least 1 because t divides by it.
        for (int step = 0; step <= steps; ++step) {
            const float t = float(step) / float(steps);
            rounded.push_back(Lerp(Lerp(from, corner, t), Lerp(corner, to, t), t));
        }
    }
    return rounded;
}

Profile Inset(const Profile& outline, float distance) {
    constexpr float kShortestMitre = 0.3f; // Keeps the tip of a spike from flying off.
    const float inwards = distance * Sign(SignedArea(outline));
    Profile inset;
    for (int i = 0; i < Count(outline); ++i) {
        const Vec2 before = LeftOf(Normalized(outline[i] - Corner(outline, i - 1)));
        const Vec2 after = LeftOf(Normalized(Corner(outline, i + 1) - outline[i]));
        // The sum of the unit normals over 1 + their dot product is the mitre. At a square corner
        // with normals (1, 0) and (0, 1) the dot is 0, so the point moves by (1, 1) times the
        // distance and both edges shift by exactly that.
        inset.push_back(outline[i] + (before + after) * (inwards / std::max(1 + Dot(before, after), kShortestMitre)));
    }
    return inset;
}

Profile Arc(Vec2 center, float radius, float fromDegrees, float toDegrees, int steps) {
    Profile arc;
    for (int step = 0; step <= steps; ++step) {
        const float angle = Lerp(fromDegrees, toDegrees, float(step) / float(steps));
        arc.push_back(center + Vec2{CosDeg(angle), SinDeg(angle)} * radius);
    }
    return arc;
}

Profile Rectangle(Vec2 min, Vec2 max) { return {min, {max.x, min.y}, max, {min.x, max.y}}; }

float SignedArea(const Profile& outline) {
    float twice = 0;
    // A fan from the first point. Parts that a concave outline counts in excess come back with the
    // opposite sign, and fewer than three points give 0.
    for (int i = 1; i + 1 < Count(outline); ++i) twice += Cross(outline[i] - outline[0], outline[i + 1] - outline[0]);
    return twice / 2;
}

std::vector<int> Triangulate(const Profile& outline) {
    std::vector<int> remaining(outline.size()), triangles;
    std::iota(remaining.begin(), remaining.end(), 0);
    // Only the indices are reversed, so the triangles still refer to the caller's points, yet wind
    // counter-clockwise.
    if (SignedArea(outline) < 0) std::reverse(remaining.begin(), remaining.end());

    // Each pass cuts a corner or moves on by one, and too many misses in a row force a cut, so the
    // loop ends. With n corners, at least three, it makes n - 2 triangles.
    for (int at = 0, misses = 0; Count(remaining) >= 3;) {
        const int count = Count(remaining);
        const int middle = (at + 1) % count;
        const int a = remaining[at % count], b = remaining[middle], c = remaining[(at + 2) % count];
        // What has no ear left is only a sliver, so any corner will do.
        if (misses > count || IsEar(outline, remaining, outline[a], outline[b], outline[c])) {
            triangles.insert(triangles.end(), {a, b, c});
            // `at` may now equal the new count, which is why it is read modulo the count above.
            remaining.erase(remaining.begin() + middle);
            misses = 0;
        } else {
            at = middle;
            ++misses;
        }
    }
    return triangles;
}

} // namespace bw
