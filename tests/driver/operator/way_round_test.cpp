// A machine's way across a site round what stands there: straight where that is clear, by the corners of what is in
// the way, away from what it stands beside, and straight when nothing leads round.

#include "driver/operator/way_round.h"

#include <gtest/gtest.h>

#include <cmath>

namespace bw::driver {
namespace {

constexpr float kClearance = 2.5f; ///< Metres.
constexpr float kFence = 20;       ///< Metres from the middle.

Bounds Block(Vec2 min, Vec2 max) { return Bounds::FromMinMax({min.x, 0, min.y}, {max.x, 3, max.y}); }

bool InsideTheFence(Vec3 point) { return std::abs(point.x) < kFence && std::abs(point.z) < kFence; }

float PlanDistance(const Bounds& box, Vec3 point) {
    const Vec3 nearest = box.ClosestPoint(point);
    return FlatDistance(point, nearest);
}

/// The least distance in the plan from the box to the straight legs through the points.
float Passes(const Bounds& box, const std::vector<Vec3>& way) {
    constexpr int kSteps = 200;
    float least = kInfinity;
    for (std::size_t leg = 0; leg + 1 < way.size(); ++leg)
        for (int i = 0; i <= kSteps; ++i)
            least = std::min(least, PlanDistance(box, way[leg] + (way[leg + 1] - way[leg]) * (float(i) / kSteps)));
    return least;
}

struct Case {
    const char* name;
    Vec3 from, to;
    std::vector<Bounds> around;
    std::size_t corners;
};

TEST(WayRoundTest, PassesWhatStandsInTheWayByItsCorners) {
    const Bounds truck = Block({-2, -4}, {2, 4});
    const Case cases[] = {
        {"nothing in the way", {-10, 0, -12}, {-8, 0, 16}, {truck}, 0},
        {"a truck across the line", {0, 0, -12}, {0, 0, 16}, {truck}, 2},
        {"beside a truck, leaving along it", {4, 0, -2}, {4, 0, 16}, {truck}, 0},
        {"two trucks, one after the other", {0, 0, -16}, {0, 0, 18}, {truck, Block({3, 8}, {7, 14})}, 2},
        {"shut in by a wall from fence to fence", {0, 0, -12}, {0, 0, 16}, {Block({-25, 4}, {25, 6})}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<Vec3> corners = WayRound(c.from, c.to, c.around, kClearance, InsideTheFence);
        EXPECT_EQ(corners.size(), c.corners);
        std::vector<Vec3> way{c.from};
        way.insert(way.end(), corners.begin(), corners.end());
        way.push_back(c.to);
        for (const Vec3 corner : corners) EXPECT_TRUE(InsideTheFence(corner));
        // Whatever it found, it keeps its room from everything that it does not start beside.
        if (!corners.empty()) {
            for (const Bounds& box : c.around) EXPECT_GE(Passes(box, way), kClearance - 0.01f);
        }
    }
}

TEST(WayRoundTest, LeavesWhatItStandsBesideWithoutTouchingIt) {
    const Bounds truck = Block({-2, -4}, {2, 4});
    const Vec3 from{-3, 0, -5}; // Closer to the truck's corner than its clearance.
    const std::vector<Vec3> corners = WayRound(from, {0, 0, 16}, {truck}, kClearance, InsideTheFence);
    ASSERT_FALSE(corners.empty());
    std::vector<Vec3> way{from};
    way.insert(way.end(), corners.begin(), corners.end());
    way.push_back({0, 0, 16});
    EXPECT_GT(Passes(truck, way), 0.9f);
}

} // namespace
} // namespace bw::driver
