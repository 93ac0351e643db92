#include "driver/operator/carrier_way.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <queue>
#include <unordered_map>

namespace bw::driver {
namespace {

constexpr float kStep = 0.5f;      ///< Metres between the points of a move that are checked and driven through.
constexpr float kBodyStep = 2.5f;  ///< Metres between the points of the body that are checked.
constexpr float kStraight = 2;     ///< Metres of a move straight on.
constexpr int kHeadings = int(360 / kFacingStep); ///< Ways of facing that are told apart.
constexpr float kCell = 1;         ///< Metres of the squares within which poses count as one.
constexpr float kGearChange = 30;  ///< Metres that a stop and a change of gear count as.
constexpr float kBackingCosts = 2; ///< Times a metre forward that a metre backing up counts as.
constexpr float kFarthest = 1000;   ///< Metres of way beyond which nothing is sought.
constexpr float kBodyMargin = 0.3f; ///< Metres that a body leaving straight from close beside something keeps off it.

Vec3 Flat(Vec3 v) { return {v.x, 0, v.z}; }

Vec3 TurnedRight(Vec3 facing, float radians) {
    const float c = std::cos(radians), s = std::sin(radians);
    return Normalized(Vec3{facing.x * c + facing.z * s, 0, facing.z * c - facing.x * s});
}

/// One of the moves that the wheels allow: on, straight or on full lock to either side, or straight back. A long
/// carrier backed round a bend swings wide where its driver cannot see, so it backs only in straight lines.
struct Move {
    int gear;  ///< +1 on, -1 back.
    int steer; ///< -1 left, 0 straight, +1 right.
};
constexpr Move kMoves[] = {{1, 0}, {1, -1}, {1, 1}, {-1, 0}};

/// The points that the carrier's middle passes in the move, after `from`, each with its facing.
std::vector<Placing> Sweep(Placing from, Move move, const CarrierShape& shape) {
    const float length = move.steer == 0 ? kStraight : shape.turnRadius * 2 * kPi / kHeadings;
    const int steps = std::max(1, int(std::round(length / kStep)));
    const float step = length / float(steps);
    std::vector<Placing> points;
    Placing at = from;
    for (int i = 0; i < steps; ++i) {
        // Half the turn before the step and half after, so that an arc ends where the circle does.
        at.facing = TurnedRight(at.facing, float(move.steer * move.gear) * step / shape.turnRadius / 2);
        at.at += at.facing * (step * float(move.gear));
        at.facing = TurnedRight(at.facing, float(move.steer * move.gear) * step / shape.turnRadius / 2);
        points.push_back(at);
    }
    return points;
}

struct Node {
    Placing placing;
    float cost = 0;
    int parent = -1;
    std::size_t start = 0;
    Move move{1, 0};
    float clearance = 0; ///< That its body keeps, which is less than the shape's near a start that is close.
};

/// The clearance that the carrier has where it stands, down to that of its body's half width; that, too, when a wheel
/// stands off drivable ground.
float ClearanceAt(Placing placing, const CarrierShape& shape, const DrivingRoom& room) {
    if (!room.Clear(placing, shape, 0)) return shape.halfWidth;
    float least = shape.clearance;
    for (float along = -shape.behind;; along = std::min(along + kBodyStep, shape.ahead)) {
        least = std::min(least, room.Room(placing.at + placing.facing * along));
        if (along >= shape.ahead) break;
    }
    return least >= shape.clearance ? least : std::max(least - 0.05f, shape.halfWidth);
}

std::int64_t KeyOf(Placing placing) {
    const auto cell = [](float metres) { return std::int64_t(std::floor(metres / kCell)) & 0xfffff; };
    const float turned = Atan2Deg(placing.facing.x, placing.facing.z);
    const std::int64_t heading = std::int64_t(std::lround(turned / (360.0f / kHeadings))) & (kHeadings - 1);
    return (cell(placing.at.x) << 24) | (cell(placing.at.z) << 4) | heading;
}

/// The legs of the way that ends at the node: its moves from the start, joined while the gear stays.
std::vector<Leg> LegsTo(const std::vector<Node>& nodes, int last, const CarrierShape& shape) {
    std::vector<int> chain;
    for (int at = last; nodes[std::size_t(at)].parent >= 0; at = nodes[std::size_t(at)].parent) chain.push_back(at);
    std::ranges::reverse(chain);
    std::vector<Leg> legs;
    for (const int index : chain) {
        const Node& node = nodes[std::size_t(index)];
        const Node& parent = nodes[std::size_t(node.parent)];
        const bool reverse = node.move.gear < 0;
        if (legs.empty() || legs.back().reverse != reverse) legs.push_back({{parent.placing.at}, reverse});
        for (const Placing& point : Sweep(parent.placing, node.move, shape)) legs.back().points.push_back(point.at);
    }
    return legs;
}

} // namespace

bool DrivingRoom::Clear(Vec3 point, float clearance) const {
    if (drivable && !drivable(point)) return false;
    return std::ranges::none_of(
        around, [&](const Bounds& box) { return FlatDistance(box.ClosestPoint(point), point) < clearance; });
}

bool DrivingRoom::Clear(Placing placing, const CarrierShape& shape, float clearance, bool sides) const {
    const Vec3 across{placing.facing.z, 0, -placing.facing.x};
    const Vec3 side = across * shape.halfWidth, body = across * shape.bodyHalfWidth;
    for (float along = -shape.behind;; along = std::min(along + kBodyStep, shape.ahead)) {
        const Vec3 point = placing.at + placing.facing * along;
        if (!Clear(point, clearance)) return false;
        if (sides && drivable && !(drivable(point + side) && drivable(point - side))) return false;
        if (sides && open && !(open(point + body) && open(point - body))) return false;
        if (along >= shape.ahead) return true;
    }
}

float DrivingRoom::Room(Vec3 point) const {
    if (drivable && !drivable(point)) return 0;
    float room = kInfinity;
    for (const Bounds& box : around) room = std::min(room, FlatDistance(box.ClosestPoint(point), point));
    return room;
}

bool DrivingRoom::BodyClear(Placing placing, const CarrierShape& shape, float margin) const {
    // The body's rectangle and each box, grown by the margin, overlap unless one of their four edges' directions
    // parts them.
    const Vec3 along = placing.facing, across{along.z, 0, -along.x};
    const float length = (shape.ahead + shape.behind) / 2 + margin, width = shape.bodyHalfWidth + margin;
    const Vec3 middle = placing.at + along * ((shape.ahead - shape.behind) / 2);
    const float reachX = std::abs(along.x) * length + std::abs(across.x) * width;
    const float reachZ = std::abs(along.z) * length + std::abs(across.z) * width;
    return std::ranges::none_of(around, [&](const Bounds& box) {
        const Vec3 off = Flat(box.center - middle), e = box.extents;
        const auto within = [&](Vec3 axis, float reach) {
            return std::abs(Dot(off, axis)) < reach + std::abs(axis.x) * e.x + std::abs(axis.z) * e.z;
        };
        return std::abs(off.x) < reachX + e.x && std::abs(off.z) < reachZ + e.z && within(along, length) &&
               within(across, width);
    });
}

bool DrivingRoom::Clear(const std::vector<Leg>& way, const CarrierShape& shape) const {
    for (const Leg& leg : way)
        for (std::size_t i = 1; i < leg.points.size(); ++i) {
            const Vec3 along = Normalized(Flat(leg.points[i] - leg.points[i - 1]));
            if (!Clear(Placing{leg.points[i], leg.reverse ? -along : along}, shape)) return false;
        }
    return true;
}

std::vector<std::optional<Way>> FindWays(const std::vector<WayStart>& starts, const CarrierShape& shape,
                                         const DrivingRoom& room, std::size_t places,
                                         const std::function<int(Vec3 axis)>& placeOf, float beyond) {
    const std::function<int(Placing)> standing = [&](Placing placing) { return placeOf(shape.AxisOf(placing)); };
    return FindWays(starts, shape, room, places, standing, beyond);
}

std::vector<std::optional<Way>> FindWays(const std::vector<WayStart>& starts, const CarrierShape& shape,
                                         const DrivingRoom& room, std::size_t places,
                                         const std::function<int(Placing)>& placeOf, float beyond) {
    std::vector<std::optional<Way>> ways(places);
    std::vector<Node> nodes;
    std::unordered_map<std::int64_t, float> cheapest;
    using Open = std::pair<float, int>;
    std::priority_queue<Open, std::vector<Open>, std::greater<>> open;
    const auto reach = [&](Node node) {
        const std::int64_t key = KeyOf(node.placing);
        if (const auto known = cheapest.find(key); known != cheapest.end() && known->second <= node.cost) return;
        cheapest[key] = node.cost;
        nodes.push_back(node);
        open.push({node.cost, int(nodes.size() - 1)});
    };
    // Where it stands now may be close to what it set from there: it leaves that place however it stands.
    for (std::size_t i = 0; i < starts.size(); ++i)
        reach({starts[i].placing, starts[i].cost, -1, i, {1, 0}, ClearanceAt(starts[i].placing, shape, room)});
    std::size_t found = 0;
    float enough = kFarthest;
    while (!open.empty() && found < places) {
        const auto [cost, index] = open.top();
        open.pop();
        if (cost > enough) break;
        const Node node = nodes[std::size_t(index)];
        if (cost > cheapest[KeyOf(node.placing)] || cost > kFarthest) continue;
        if (const int place = placeOf(node.placing); place >= 0 && !ways[std::size_t(place)]) {
            ways[std::size_t(place)] = Way{node.start, LegsTo(nodes, index, shape), cost};
            if (found++ == 0) enough = std::min(kFarthest, cost + beyond);
        }
        for (const Move move : kMoves) {
            const std::vector<Placing> swept = Sweep(node.placing, move, shape);
            const bool sides = node.clearance >= shape.clearance;
            const bool leavesStraight = !sides && move.steer == 0;
            const auto clear = [&](const Placing& at) {
                return room.Clear(at, shape, node.clearance, sides) ||
                       (leavesStraight && room.Clear(at, shape, 0) && room.BodyClear(at, shape, kBodyMargin));
            };
            if (!std::ranges::all_of(swept, clear)) continue;
            const float length = move.steer == 0 ? kStraight : shape.turnRadius * 2 * kPi / kHeadings;
            // Out of a tight place the room that it keeps grows back to all of its clearance.
            const float clearance = std::min(shape.clearance, std::max(node.clearance, ClearanceAt(swept.back(), shape, room)));
            const bool changesGear = node.parent >= 0 ? node.move.gear != move.gear : move.gear < 0;
            const float more = length * (move.gear < 0 ? kBackingCosts : 1) + (changesGear ? kGearChange : 0);
            reach({swept.back(), cost + more, index, node.start, move, clearance});
        }
    }
    return ways;
}

std::size_t LegsToKeep(const std::vector<Leg>& way, const CarrierShape& shape, const std::vector<Bounds>& standing) {
    // It drove along each leg, so that only what stands where its wheels passed shuts it: its wider body cleared all
    // that stood there then.
    DrivingRoom room;
    room.around = standing;
    CarrierShape wheels = shape;
    wheels.clearance = shape.halfWidth;
    std::size_t keep = way.size();
    while (keep > 0 && room.Clear(std::vector<Leg>{way[keep - 1]}, wheels)) --keep;
    return keep;
}

void CutBackTo(std::vector<Leg>& way, Vec3 at) {
    if (way.empty()) return;
    std::vector<Vec3>& points = way.back().points;
    const auto nearest = std::ranges::min_element(points, {}, [at](Vec3 point) { return FlatDistance(point, at); });
    points.erase(std::next(nearest), points.end());
    if (points.size() < 2) way.pop_back();
}

float LineLength(const std::vector<Vec3>& line) {
    float length = 0;
    for (std::size_t i = 0; i + 1 < line.size(); ++i) length += FlatDistance(line[i], line[i + 1]);
    return length;
}

Vec3 AimOnLine(const std::vector<Vec3>& line, Vec3 at, float& progress, float* offLine) {
    // The nearest point from `progress` on to no more than a metre further, as a carrier moves on so little between
    // two looks: one far off the line would race along it, and a line that comes back near itself would jump.
    constexpr float kFurthest = 1; // Metres.
    float start = 0, best = progress, nearest = kInfinity;
    for (std::size_t i = 0; i + 1 < line.size() && start <= progress + kFurthest; ++i) {
        const Vec3 a = line[i], along = Flat(line[i + 1] - a);
        const float length = Length(along);
        if (length > 0 && start + length >= progress) {
            const float t = std::clamp(Dot(Flat(at - a), along) / length, std::max(0.0f, progress - start),
                                       std::min(length, progress + kFurthest - start));
            if (const float distance = FlatDistance(a + along * (t / length), at); distance < nearest) {
                nearest = distance;
                best = start + t;
            }
        }
        start += length;
    }
    if (offLine) *offLine = nearest;
    progress = std::max(best, progress);
    // The point so far on, or beyond the end.
    float walked = 0;
    const float wanted = progress + kLookAhead;
    for (std::size_t i = 0; i + 1 < line.size(); ++i) {
        const float length = FlatDistance(line[i], line[i + 1]);
        if (length > 0 && (wanted <= walked + length || i + 2 == line.size()))
            return line[i] + Normalized(Flat(line[i + 1] - line[i])) * (wanted - walked);
        walked += length;
    }
    return line.back();
}

} // namespace bw::driver
