// A long carrier's way across a fenced yard to a place: straight on where that is clear, round what stands in the way,
// backing in where it cannot drive in, and none where the place is shut in.

#include "driver/operator/carrier_way.h"

#include <gtest/gtest.h>

#include <cmath>

namespace bw::driver {
namespace {

constexpr float kYard = 25; ///< Metres from the middle to the fence.

CarrierShape Truck() {
    return {.turnRadius = 10, .ahead = 5, .behind = 5, .axisBehind = 2, .clearance = 2.5f};
}

DrivingRoom Yard(std::vector<Bounds> around) {
    return {std::move(around), [](Vec3 point) { return std::abs(point.x) < kYard && std::abs(point.z) < kYard; }};
}

Bounds Block(Vec2 min, Vec2 max) { return Bounds::FromMinMax({min.x, 0, min.y}, {max.x, 3, max.y}); }

/// Points half a metre apart from one point to another, as a carrier's middle passes them.
std::vector<Vec3> Line(Vec3 from, Vec3 to) {
    std::vector<Vec3> points;
    for (float t = 0; t <= 1.001f; t += 0.5f / Distance(from, to)) points.push_back(from + (to - from) * t);
    return points;
}

std::optional<Way> WayTo(Placing start, Vec3 axis, const DrivingRoom& room) {
    constexpr float kNear = 0.7f; // Metres from the axis's place that count as there.
    return FindWays({{start}}, Truck(), room, 1, [&](Vec3 at) { return FlatDistance(at, axis) < kNear ? 0 : -1; })
        .front();
}

struct Case {
    const char* name;
    std::vector<Bounds> around;
    Vec3 axis;
    bool reached;
    int fewestLegs, mostLegs;
    bool backsIn; ///< Its last leg goes backwards.
};

class CarrierWayTest : public testing::TestWithParam<Case> {};

TEST_P(CarrierWayTest, TheWayReachesThePlaceClearOfEverythingAsItsWheelsAllow) {
    const Case& test = GetParam();
    const Placing start{{0, 0, 18}, {0, 0, -1}}; // In the gate, facing into the yard.
    const DrivingRoom room = Yard(test.around);
    const std::optional<Way> way = WayTo(start, test.axis, room);
    ASSERT_EQ(way.has_value(), test.reached);
    if (!way) return;
    ASSERT_GE(int(way->legs.size()), test.fewestLegs);
    EXPECT_LE(int(way->legs.size()), test.mostLegs);
    EXPECT_EQ(way->legs.back().reverse, test.backsIn);
    // Seen from its points, which tell its facing a little less well than the moves that made them.
    CarrierShape seen = Truck();
    seen.clearance -= 0.2f;
    EXPECT_TRUE(room.Clear(way->legs, seen)) << "its body keeps clear all along the way";
    // Each point follows the last by one step of the wheels: no jumps, and no turn tighter than they allow.
    for (const Leg& leg : way->legs)
        for (std::size_t i = 2; i < leg.points.size(); ++i) {
            const Vec3 a = leg.points[i - 2], b = leg.points[i - 1], c = leg.points[i];
            ASSERT_LT(Distance(b, c), 0.6f);
            const float turn = Angle(b - a, c - b) * kDegToRad;
            EXPECT_LE(turn / Distance(b, c), 1 / Truck().turnRadius + 0.01f);
        }
    const Vec3 end = way->legs.back().points.back(), before = way->legs.back().points.end()[-2];
    const Vec3 facing = Normalized(way->legs.back().reverse ? before - end : end - before);
    const Vec3 axis = Truck().AxisOf({end, facing});
    EXPECT_LT(FlatDistance(axis, test.axis), 0.7f);
}

INSTANTIATE_TEST_SUITE_P(
    Yards, CarrierWayTest,
    testing::Values(
        Case{"Open", {}, {0, 0, 0}, true, 1, 1, false},
        // A block across the way: it goes round, forwards.
        Case{"Round", {Block({-6, 4}, {6, 7})}, {0, 0, -8}, true, 1, 3, false},
        // A pocket off to the side, open towards the gate's side only, too short to drive into nose first: it goes on
        // past and backs in.
        Case{"Pocket", {Block({-24, -4}, {-10, -2}), Block({-24, -20}, {-10, -18})}, {-20, 0, -11}, true, 2, 6, true},
        // Shut in on every side.
        Case{"ShutIn", {Block({-10, -12}, {10, -10}), Block({-10, 10}, {10, 12}), Block({-12, -12}, {-10, 12}),
                        Block({10, -12}, {12, 12})},
             {0, 0, 0}, false, 0, 0, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CarrierWayTest, ACarrierStandingCloseBesideWhatItSetLeavesWithoutComingCloser) {
    // Its side a metre from a wall, within its clearance: it may leave, but not turn towards the wall.
    const Bounds wall = Block({2.4f, -6}, {3, 6});
    const DrivingRoom room = Yard({wall});
    const std::optional<Way> way = WayTo({{0, 0, 0}, {0, 0, -1}}, {-10, 0, 12}, room);
    ASSERT_TRUE(way);
    for (const Leg& leg : way->legs)
        for (const Vec3 point : leg.points) EXPECT_GE(wall.min().x - point.x, 2.4f - 0.05f);
}

TEST(CarrierWayTest, ItsOutriggersKeepOffARaisedGroundThatItsWheelsWouldPass) {
    // A raised ground beside the straight way in clears the wheels by half a metre, but not the outriggers' beams.
    constexpr float kRaisedFrom = 2, kRaisedHalf = 4; // Metres: its near side, and half its length.
    DrivingRoom room = Yard({});
    room.open = [](Vec3 point) { return !(point.x > kRaisedFrom && std::abs(point.z) < kRaisedHalf); };
    CarrierShape shape = Truck();
    shape.bodyHalfWidth = 2.5f;
    const Placing start{{0, 0, -15}, {0, 0, 1}};
    const auto wayTo = [&](const CarrierShape& carrier) {
        return FindWays({{start}}, carrier, room, 1, [](Vec3 at) {
            return std::hypot(at.x, at.z - 15) < 0.7f ? 0 : -1;
        }).front();
    };
    const std::optional<Way> narrow = wayTo(Truck());
    ASSERT_TRUE(narrow);
    EXPECT_EQ(narrow->legs.size(), 1u) << "a body no wider than its wheels goes straight past";
    const std::optional<Way> wide = wayTo(shape);
    ASSERT_TRUE(wide);
    for (const Leg& leg : wide->legs)
        for (const Vec3 point : leg.points) {
            if (std::abs(point.z) < kRaisedHalf - 1) {
                EXPECT_LE(point.x, kRaisedFrom - shape.bodyHalfWidth + 0.05f);
            }
        }
}

/// The way that the carrier faces at each point of the leg.
Vec3 FacingAt(const Leg& leg, std::size_t i) {
    const Vec3 along =
        Normalized(leg.points[std::max<std::size_t>(i, 1)] - leg.points[std::max<std::size_t>(i, 1) - 1]);
    return leg.reverse ? -along : along;
}

TEST(CarrierWayTest, ACarrierParkedHeadFirstBetweenItsNeighboursBacksOutStraightBeforeItTurns) {
    // In its bay, its nose half a metre from the wall ahead, which is nearer than half its width, and its neighbours'
    // sides within its clearance: it backs out along its bay, its body clear of them, and only then turns.
    const Placing parked{{0, 0, -12}, {0, 0, -1}};
    const float bayMouth = -5.5f;
    const DrivingRoom room = Yard(
        {Block({-8, -18}, {8, -17.5f}), Block({-7, -18.5f}, {-2.2f, bayMouth}), Block({2.2f, -18.5f}, {7, bayMouth})});
    const std::optional<Way> way =
        FindWays({{parked}}, Truck(), room, 1, [](Placing placing) { return placing.at.z > 10 ? 0 : -1; }).front();
    ASSERT_TRUE(way) << "a way out of the bay";
    EXPECT_TRUE(way->legs.front().reverse) << "it backs out first";
    for (const Leg& leg : way->legs)
        for (std::size_t i = 0; i < leg.points.size(); ++i) {
            const Placing at{leg.points[i], FacingAt(leg, i)};
            EXPECT_TRUE(room.BodyClear(at, Truck(), 0.25f)) << "its body keeps clear at " << at.at.x << ", " << at.at.z;
            // Until its front is out of the bay, it goes straight back.
            if (at.at.z + Truck().ahead < bayMouth) {
                EXPECT_NEAR(at.at.x, 0, 0.01f) << "at " << at.at.z;
            }
        }
}

TEST(CarrierWayTest, ItComesIntoAParkingBaySquareToTheBay) {
    // From the gate into a bay, with or without a neighbour beside it, its middle on the bay's and facing along it.
    const Vec3 bays[] = {{10, 0, -12}, {-15, 0, -12}};
    const DrivingRoom room = Yard({Block({-22, -18.5f}, {-17.8f, -5.5f})});
    for (const Vec3 bay : bays) {
        const std::optional<Way> way =
            FindWays({{{{0, 0, 18}, {0, 0, -1}}}}, Truck(), room, 1, [&](Placing placing) {
                const bool along = std::abs(placing.facing.z) > std::cos(kFacingStep / 2 * kDegToRad);
                return along && FlatDistance(placing.at, bay) < 1 ? 0 : -1;
            }).front();
        ASSERT_TRUE(way) << "into the bay at " << bay.x;
        const Leg& last = way->legs.back();
        EXPECT_GT(std::abs(FacingAt(last, last.points.size() - 1).z), 0.99f) << "square in the bay at " << bay.x;
        EXPECT_LT(FlatDistance(last.points.back(), bay), 1.0f);
    }
}

TEST(CarrierWayTest, ItGoesBackTheWayThatItCameOnlyAsFarAsNothingSetSinceStandsAcrossIt) {
    // In through the gate and on down the yard, then backed off to the side into its place.
    const std::vector<Leg> wayIn{{Line({0, 0, 18}, {0, 0, -4}), false}, {Line({0, 0, -4}, {-12, 0, -4}), true}};
    const struct {
        const char* name;
        std::vector<Bounds> standing;
        std::size_t keep;
    } cases[] = {
        {"nothing set", {}, 0},
        {"a wall set beside the way, clear of its wheels", {Block({2, 0}, {2.5f, 10})}, 0},
        {"a wall set across its first leg", {Block({-1, 4}, {6, 4.5f})}, 1},
        {"a wall set across the leg that it backed in along", {Block({-7, -8}, {-6.5f, 0})}, 2},
    };
    for (const auto& test : cases)
        EXPECT_EQ(LegsToKeep(wayIn, Truck(), test.standing), test.keep) << test.name;
}

TEST(CarrierWayTest, HeldUpGoingBackAlongItsLastLegItsWayInEndsWhereItStoppedOnThatLeg) {
    // In through the gate, then backed off to the side along x; held up backing out, forwards along x, it stopped a
    // little off that leg's track.
    const std::vector<Leg> wayIn{{Line({0, 0, 18}, {0, 0, -4}), false}, {Line({0, 0, -4}, {-12, 0, -4}), true}};
    const struct {
        const char* name;
        Vec3 stopped;
        std::size_t legs;
        float lastEndsAtX; ///< Where the last leg left ends.
    } cases[] = {
        {"half way along the leg", {-6, 0, -3.4f}, 2, -6},
        {"near the leg's end, barely moved", {-11.8f, 0, -4.3f}, 2, -12},
        {"at the leg's start: the leg is gone", {0.2f, 0, -4}, 1, 0},
    };
    for (const auto& test : cases) {
        std::vector<Leg> way = wayIn;
        CutBackTo(way, test.stopped);
        ASSERT_EQ(way.size(), test.legs) << test.name;
        EXPECT_NEAR(way.back().points.back().x, test.lastEndsAtX, 0.3f) << test.name;
        EXPECT_EQ(way.front().points.size(), wayIn.front().points.size()) << test.name << ": the legs before it stay whole";
    }
}

} // namespace
} // namespace bw::driver
