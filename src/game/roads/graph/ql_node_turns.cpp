// Which lanes connect across a node.
#include "game/roads/graph/ql_node.h"
#include "game/roads/graph/ql_street.h"
#include "game/session/vector_utils.h"

namespace bw {
namespace {

using VectorUtils::xz;

constexpr float kWidestMainRoadBend = 0.35f; ///< Radians, as `findAngle` measures it from the far node.
constexpr float kAxisReach = 20;             ///< Metres to each side of the node.

void Link(QLNode::Exit& in, QLNode::Exit& out, bool straight, Vec3 aim) {
    in.Add(out, straight ? QLBezier::Create(in.position, out.position, true)
                         : QLBezier::Create(in.position, out.position, aim, true));
}

} // namespace

float QLNode::findAngle(Vec3 p0, Vec3 p1, Vec3 p2) {
    // The law of cosines gives the angle at p1 from squared lengths. For p0 (0, 1), p1 (0, 0) and
    // p2 (1, 0), a and b are 1 and c is 2, so the cosine is 0 and the angle a quarter turn.
    const double a = DistanceSquared(xz(p1), xz(p0)), b = DistanceSquared(xz(p1), xz(p2));
    const double c = DistanceSquared(xz(p2), xz(p0));
    const double angle = std::acos((a + b - c) / std::sqrt(4 * a * b));
    // Coinciding points divide zero by zero, and rounding can push the cosine just past 1. Both
    // give NaN, which counts here as straight.
    return std::isnan(angle) ? 0 : float(angle);
}

bool QLNode::FasterLineSegmentIntersection(Vec2 p1, Vec2 p2, Vec2 p3, Vec2 p4) {
    const Vec2 first = p2 - p1, second = p4 - p3;
    const float turn = Cross(first, second);
    if (turn == 0) return false;
    // Each value is the fraction of a segment at which the lines meet. From (0, 0) to (2, 0)
    // against (1, -1) to (1, 1), both are 0.5, a hit at (1, 0). Parallel lines have left already,
    // as they would divide by zero.
    const float alongFirst = Cross(p3 - p1, second) / turn, alongSecond = Cross(p3 - p1, first) / turn;
    if (alongFirst != Clamp01(alongFirst) || alongSecond != Clamp01(alongSecond)) return false;
    const Vec2 crossing = p1 + first * alongFirst;
    // Segments that merely touch at an end do not count as crossing.
    return std::ranges::none_of(std::array{p1, p2, p3, p4}, [crossing](Vec2 end) { return Near(crossing, end); });
}

void QLNode::CreateCrossRoadStreets() {
    for (Exit* in : Exits(LaneEnd::IN)) {
        ChooseMainRoad(*in);
        const Vec3 inwards = Normalized(FarNode(*in).transform().InverseTransformPoint(position()));
        // A lane's way straight on is linked before its turns, because AddTurns reads
        // `mainRoadNext` and adds its fallback only to a lane that has no way on.
        if (in->mainRoadNext) Link(*in, *in->mainRoadNext, isStreight, inwards);
    }
    if (isStraightOnly) return;
    for (Exit* in : Exits(LaneEnd::IN)) AddTurns(*in);
}

void QLNode::ChooseMainRoad(Exit& in) const {
    float straightest = kInfinity;
    for (Exit* out : Exits(LaneEnd::OUT)) {
        // Arriving and leaving offsets have opposite signs, so sizes are compared: a lane at -1.5
        // continues into the one at 1.5.
        if (out->connection == in.connection || std::abs(out->offset) != std::abs(in.offset)) continue;
        if (out->connection->street->linesNumber != in.connection->street->linesNumber) continue;
        const float angle = findAngle(FarNode(in).position(), FarNode(*out).position(), position());
        if (angle >= straightest) continue;
        straightest = angle;
        // At a crossroad a bend of about 20 degrees or more is no main road. Elsewhere the
        // straightest match is taken however sharp it is, since the road simply goes on there.
        if (!IsCrossroad() || angle < kWidestMainRoadBend) in.mainRoadNext = out;
    }
}

void QLNode::AddTurns(Exit& in) const {
    std::vector<Exit*> outs = Exits(LaneEnd::OUT);
    // Without this a car could turn back into the street that it came from.
    std::erase_if(outs, [&](const Exit* out) { return out->connection == in.connection; });

    const Vec3 inwards = FarNode(in).transform().InverseTransformPoint(position());
    for (Exit* out : outs)
        if (MayTurn(in, *out)) Link(in, *out, isCrossStreight, inwards);

    // Rather any way on than a lane that ends here.
    if (!in.next.empty() || connectedNodes.size() < 2) return;
    // This runs only for a lane with neither a main road nor a permitted turn. It then gets all
    // ways out, with curves aimed at the middle of the node.
    for (Exit* out : outs) Link(in, *out, isCrossStreight, position() - in.position);
}

bool QLNode::MayTurn(const Exit& in, const Exit& out) const {
    // The street straight ahead is already joined lane to lane, and other lanes of it would mean
    // changing lanes while crossing.
    if (in.mainRoadNext && in.mainRoadNext->connection == out.connection) return false;
    // A lane with no main road, such as the stem of a T, is judged by the road that it joins.
    const Exit& ruling = canTurnOverCrossroad || in.mainRoadNext ? in : out;
    if (!canTurnOverCrossroad && CutsAcross(in, out, ruling.direction)) return false;

    // Right turns belong to the outermost lane, left turns to the innermost.
    const bool turnsRight = Cross(xz(out.direction), xz(in.direction)) < 0;
    // Directions point away from the node. An arrival from the south has (0, -1) and a way out to
    // the east (1, 0), whose cross product is -1: a right turn.
    return std::abs(ruling.offset) ==
           (turnsRight ? ruling.connection->GetHighestOffset(*this) : ruling.connection->GetLowestOffset(*this));
}

bool QLNode::CutsAcross(const Exit& in, const Exit& out, Vec3 axis) const {
    // With the axis along x = 0, a way from (1, -5) to (5, -1) stays on its side, while one to
    // (-5, 1) cuts across.
    return FasterLineSegmentIntersection(xz(in.position), xz(out.position), xz(position() + axis * kAxisReach),
                                         xz(position() - axis * kAxisReach));
}

} // namespace bw
