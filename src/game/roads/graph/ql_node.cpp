/*
 * Joins a node to its neighbours while the road graph is baked and answers questions about the
 * result. AddStreets works through Pair, so that both ends hold one shared connection; exits refer
 * to these connections, and the lookups and SetLights follow them to streets and far nodes.
 * SetLights therefore needs `nodeExits` filled first. At wake, OnCreate records which of the
 * node's baked points and routes are closed.
 */
#include "game/roads/graph/ql_node.h"

#include "game/roads/graph/ql_street.h"
#include "game/roads/ql_road_manager.h"

namespace bw {

Ref<QLNode> QLStreetConnections::GetConnectedNode(const QLNode& node) const {
    for (const Ref<QLNode> each : connectedNodes)
        if (each && each != &node) return each;
    return {};
}

bool QLStreetConnections::HasConnectedNode(const QLNode& node) const { return Contains(connectedNodes, &node); }

float QLStreetConnections::GetHighestOffset(const QLNode& node) const {
    float highest = 0;
    for (const QLNode::Exit* exit : node.Exits(LaneEnd::IN, street))
        highest = std::max(highest, std::abs(exit->offset));
    return highest;
}

float QLStreetConnections::GetLowestOffset(const QLNode& node) const {
    // Stays infinite when no lane arrives by this street, whereas GetHighestOffset then gives 0.
    float lowest = kInfinity;
    for (const QLNode::Exit* exit : node.Exits(LaneEnd::IN, street)) lowest = std::min(lowest, std::abs(exit->offset));
    return lowest;
}

void QLNodeConnections::Add(QLNodeConnections& nextNode, QLBezierPtr bezier) {
    // Targets are matched by position, not identity, so a second exit at the same spot adds
    // neither a link nor a back reference.
    for (const QLNodeNext& link : next)
        if (link.nextNode && Near(link.nextNode->position, nextNode.position)) return;
    next.push_back({nextNode.isAIEnabled, nextNode, std::move(bezier)});
    nextNode.AddPrev(*this);
}

void QLNode::OnCreate() {
    NoteStateAtWake();
    for (const int index : navPoints) {
        NavigationPoint& point = QLRoadManager::GetInstance()->points.at(index);
        // A point is built with `disabledOnAwake` set, so until this runs a closure count of 0
        // would not open it.
        point.NoteStateAtWake();
        for (NavigationRoute& route : point.next) route.NoteStateAtWake();
    }
}

bool QLNode::IsOneWay() const {
    return std::ranges::all_of(connectedStreets, [](Ref<QLStreet> street) { return !street || street->isOneWay; });
}

bool QLNode::ConnectedByOneWay(Ref<QLNode> toNode) const {
    // The first street that touches `toNode` at either end decides; later ones are not looked at.
    for (const Ref<QLStreet> street : connectedStreets)
        if (street && (street->startNode == toNode || street->endNode == toNode)) return street->isOneWay;
    return false;
}

bool QLNode::LeadsToNode(Ref<QLNode> target) const {
    return std::ranges::any_of(connectedStreets,
                               [target](Ref<QLStreet> each) { return each && each->endNode == target; });
}

std::vector<QLNode::Exit*> QLNode::ExitsOf(Ref<QLStreet> street) const {
    std::vector<Exit*> exits;
    // The pointers are borrowed from `nodeExits` and die with its entries.
    for (const auto& exit : nodeExits)
        if (!street || exit->connection->street == street) exits.push_back(exit.get());
    return exits;
}

std::vector<QLNode::Exit*> QLNode::Exits(LaneEnd type, Ref<QLStreet> street) const {
    std::vector<Exit*> exits = ExitsOf(street);
    std::erase_if(exits, [type](const Exit* exit) { return exit->nodeType != type; });
    return exits;
}

std::shared_ptr<QLStreetConnections> QLNode::ConnectionTo(const QLNode& other) const {
    for (const auto& connection : streets)
        if (connection->HasConnectedNode(*this) && connection->HasConnectedNode(other)) return connection;
    return nullptr;
}

void QLNode::Pair(QLNode& first, QLNode& second, RefList<QLStreet>& known) {
    const auto ofFirst = first.ConnectionTo(second), ofSecond = second.ConnectionTo(first);
    // When the neighbour was paired earlier, the connection exists and is only handed to the side
    // that lacks it. Pairing the same two nodes again adds nothing to `streets`.
    if (ofFirst || ofSecond) {
        if (!ofFirst) first.streets.push_back(ofSecond);
        if (!ofSecond) second.streets.push_back(ofFirst);
        AddUnique(known, (ofSecond ? ofSecond : ofFirst)->street);
        return;
    }

    // A street that already joins both nodes, in either order, is reused, so that no second one is
    // made between them.
    const auto existing = std::ranges::find_if(known, [&](Ref<QLStreet> street) {
        return Contains(street->connectedNodes, &first) && Contains(street->connectedNodes, &second);
    });
    QLStreet& street = existing != known.end() ? **existing : QLStreet::Create();
    if (street.connectedNodes.empty()) street.connectedNodes = {first, second};
    street.transform().SetPosition(Lerp(first.position(), second.position(), 0.5f));
    AddUnique(known, street);

    const auto connection = std::make_shared<QLStreetConnections>(QLStreetConnections{{first, second}, street});
    for (QLNode* node : {&first, &second}) {
        AddUnique(node->connectedStreets, street);
        node->streets.push_back(connection);
    }
}

void QLNode::AddStreets() {
    RefList<QLStreet> known = QLRoadManager::Current().GetAllInChildren<QLStreet>(Inactive::Include);
    for (const Ref<QLNode> neighbour : connectedNodes) Pair(*neighbour, *this, known);
}

void QLNode::SetLights() {
    if (!streetLights) return;
    RefList<QLNode> mainRoad;
    float straightest = kInfinity;
    for (const Ref<QLNode> a : connectedNodes) {
        for (const Ref<QLNode> b : connectedNodes) {
            // The angle is taken at `b`, between `a` and this node, so 0 means a straight way
            // through. With neighbours 100 m west, east and north, west-east gives 0 and
            // west-north about 0.79, so the exits towards west and east get 1 and those towards
            // north get 0.
            const float angle = a == b ? kInfinity : findAngle(a->position(), b->position(), position());
            if (angle >= straightest) continue;
            straightest = angle;
            mainRoad = {a, b};
        }
    }
    for (const auto& exit : nodeExits) exit->lightIndex = Contains(mainRoad, &FarNode(*exit)) ? 1 : 0;
}

} // namespace bw
