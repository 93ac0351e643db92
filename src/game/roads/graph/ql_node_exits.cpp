// Where a node's lanes end.
#include "game/roads/graph/ql_node.h"
#include "game/roads/graph/ql_street.h"
#include "game/roads/ql_road_manager.h"

namespace bw {

void QLNode::CreateNodeConnections() {
    // Every exit of this node has to exist before any linking. The far node may have none yet, and
    // then LinkAlongStreet adds nothing. The node that runs second finds exits at both ends and
    // links both directions.
    for (const auto& connection : streets) CreateExits(connection);
    for (const auto& connection : streets)
        if (connection->connectedNodes.size() >= 2) LinkAlongStreet(*connection);
}

void QLNode::CreateExits(const std::shared_ptr<QLStreetConnections>& connection) {
    const QLStreet& street = *connection->street;
    const std::vector<Exit*> existing = ExitsOf(connection->street);
    if (street.isOneWay) {
        if (!existing.empty()) return;
        // At the start node cars set off along the street, so its single lane leaves here; at the
        // other node it arrives. `startNode` must therefore be set before this runs.
        if (street.startNode == this) CreateNodeConnection(connection, LaneEnd::OUT, street.oneWayOffsetStart);
        else CreateNodeConnection(connection, LaneEnd::IN, street.oneWayOffsetEnd);
    } else if (existing.empty()) {
        CreateLanePairs(connection, street.linesNumber >= 2 ? middleGroundOffset : 0);
    } else if (Count(nodeExits) == 2 * street.linesNumber) {
        for (Exit* exit : existing) AimExit(*exit, FarNode(*exit).position());
    } else {
        // The pointers in `existing` dangle after this line, so nothing below may use them.
        std::erase_if(nodeExits, [&](const auto& exit) { return Contains(existing, exit.get()); });
        CreateLanePairs(connection, middleGroundOffset);
    }
}

void QLNode::CreateLanePairs(const std::shared_ptr<QLStreetConnections>& connection, float middleGround) {
    for (int lane = 1; lane <= connection->street->linesNumber; ++lane) {
        // With `offset` 1, a middle ground of 0.5 and two lanes, the leaving ends get 1.5 and 2.5
        // and the arriving ends -1.5 and -2.5. The sign thus tells the side of the street, and the
        // size tells the lane.
        const float laneOffset = offset * float(lane) + middleGround;
        CreateNodeConnection(connection, LaneEnd::OUT, laneOffset);
        CreateNodeConnection(connection, LaneEnd::IN, -laneOffset);
    }
}

void QLNode::CreateNodeConnection(const std::shared_ptr<QLStreetConnections>& connection, LaneEnd type,
                                  float lineOffset) {
    Exit& exit = *nodeExits.emplace_back(std::make_unique<Exit>());
    exit.connection = connection;
    exit.nodeType = type;
    exit.offset = lineOffset;
    exit.isCrossing = IsCrossroad();
    // Closing one node to the AI also closes the near ends of its streets' lanes at the
    // neighbours.
    exit.isAIEnabled = isAIEnabled && FarNode(exit).isAIEnabled;

    const QLStreet& street = *connection->street;
    AimExit(exit, street.changeNodeExits ? street.ctrlPoint1Offset : FarNode(exit).position());
    exit.position.y = position().y;
}

void QLNode::AimExit(Exit& exit, Vec3 target) const {
    const Vec3 along = Normalized(transform().InverseTransformPoint(target));
    // A quarter turn about the vertical: along (0, 0, 1) gives (1, 0, 0). An offset of -1.5 at a
    // spacing of 2 moves the end 3 m to the other side.
    const Vec3 side{along.z, along.y, -along.x};
    exit.direction = along;
    exit.position =
        transform().TransformPoint(side * exit.offset * QLRoadManager::Current().lineSpacing) + along * crossRange;
}

void QLNode::LinkAlongStreet(const QLStreetConnections& connection) const {
    for (Exit* here : ExitsOf(connection.street)) {
        for (Exit* there : connection.GetConnectedNode(*this)->ExitsOf(connection.street)) {
            if (here->nodeType == there->nodeType) continue;
            // Curves run from the leaving to the arriving end, whichever node holds them. Two
            // lanes each way give four curves per direction, changes of lane included.
            const auto [from, to] = here->nodeType == LaneEnd::OUT ? std::pair(here, there) : std::pair(there, here);
            from->Add(*to, QLBezier::Create(from->position, to->position, true));
        }
    }
}

} // namespace bw
