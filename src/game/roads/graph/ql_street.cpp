/*
 * Bakes a street between its two nodes. UpdatePosition settles its direction and middle, and
 * UpdateLines makes a curve for each pair of leaving and arriving lane ends, so it needs the exits
 * of both nodes first.
 */
#include "game/roads/graph/ql_street.h"

#include "game/roads/graph/nearest.h"
#include "game/roads/ql_road_manager.h"

namespace bw {

QLStreet& QLStreet::Create() {
    return QLRoadManager::Current().object().Find("Roads")->Child("Street").Add<QLStreet>();
}

void QLStreet::UpdatePosition() {
    const Ref<QLNode> first = connectedNodes.at(0), second = connectedNodes.at(1);
    // QLNode::CreateExits reads `startNode` to tell which way a one-way street runs, so this has
    // to come before it.
    startNode = isOneWayRevers ? first : second;
    endNode = isOneWayRevers ? second : first;
    transform().SetPosition(Lerp(first->position(), second->position(), 0.5f));
}

void QLStreet::UpdateLines() {
    lines.clear();
    for (QLNode::Exit* a : connectedNodes.at(0)->ExitsOf(this)) {
        const std::size_t firstLine = lines.size();
        for (QLNode::Exit* b : connectedNodes.at(1)->ExitsOf(this)) {
            if (a->nodeType == b->nodeType) continue;
            const auto [from, to] = a->nodeType == LaneEnd::OUT ? std::pair(a, b) : std::pair(b, a);
            lines.push_back({from, to, NavigationType::LINECHANGE, Angle(b->position - a->position, a->direction),
                             QLBezier::Create(from->position, to->position, true)});
        }
        // The lines added since `firstLine` share the lane end `a`. One of them becomes the way
        // straight on, and the rest stay changes of lane.
        KeepOneStraight(firstLine);
    }
}

void QLStreet::KeepOneStraight(std::size_t firstLine) {
    std::span group = std::span(lines).subspan(firstLine);
    QLStreetLine* straightest = Least(group, [this](const QLStreetLine& line) {
        // On a road the shortest line wins, so 40 m beats 40.3 m; elsewhere the smallest angle
        // does.
        return isRoad ? Distance(line.startPoint->position, line.endPoint->position) : line.angle;
    });
    if (straightest) straightest->navigationType = NavigationType::STREIGHT;
}

} // namespace bw
