#pragma once

#include "engine/scene/component.h"
#include "game/roads/graph/lane_graph.h"

namespace bw {

class QLNode;
struct QLNodeConnections;

/// The stretch of road between two nodes.
class QLStreet : public Component {
public:
    /// One way along it, from an exit of one node to an exit of the other.
    struct QLStreetLine {
        using NavigationType = bw::NavigationType;

        Ref<QLNodeConnections> startPoint, endPoint;
        NavigationType navigationType = NavigationType::STREIGHT;
        float angle = 0; ///< Degrees off the street's direction.
        QLBezierPtr bezier;
    };

    bool isOneWay = false;
    bool isOneWayRevers = false; ///< Then it runs from the first node to the second, and otherwise the other way.
    float oneWayOffsetStart = 0, oneWayOffsetEnd = 0;
    int linesNumber = 1; ///< Lanes in each direction.
    RefList<QLNode> connectedNodes;
    Vec3 streetOffset;     ///< Shifts the middle of its lanes.
    Vec3 ctrlPoint1Offset; ///< With `changeNodeExits`, the world point that the nodes' exits aim at.
    bool changeNodeExits = false;

    // Filled by the bake.
    std::vector<QLStreetLine> lines;
    Ref<QLNode> startNode, endNode;
    bool isRoad = false;

    /// A new street below the road manager's child "Roads".
    static QLStreet& Create();

    void UpdatePosition();
    /// Joins every lane that leaves one end to every lane that arrives at the other.
    void UpdateLines();

private:
    void KeepOneStraight(std::size_t firstLine);
};

} // namespace bw
