#pragma once

#include "engine/scene/component.h"
#include "game/roads/graph/lane_graph.h"

#include <deque>

namespace bw {

class QLNode;
class QLStreet;

/// Two nodes and the street between them. Both nodes share it.
struct QLStreetConnections {
    RefList<QLNode> connectedNodes;
    Ref<QLStreet> street;

    Ref<QLNode> GetConnectedNode(const QLNode& node) const;
    bool HasConnectedNode(const QLNode& node) const;
    // Of the lanes that arrive at `node` by this street, how far out the outermost and the innermost lie.
    float GetHighestOffset(const QLNode& node) const;
    float GetLowestOffset(const QLNode& node) const;
};

/// An exit: the end of one lane at a node, while the graph is baked.
struct QLNodeConnections : Tracked {
    using NodeType = LaneEnd;

    struct QLNodeNext {
        bool isAIEnabled = true;
        Ref<QLNodeConnections> nextNode;
        QLBezierPtr bezier;
    };

    bool isAIEnabled = true;
    Vec3 position;
    Vec3 direction;
    int lightIndex = -1; ///< 1 on the main road of a node with lights, 0 on its side streets.
    std::shared_ptr<QLStreetConnections> connection;
    NodeType nodeType = NodeType::IN;
    float offset = 0; ///< To the right of `direction`, in units of the manager's `lineSpacing`.
    bool isCrossing = false;
    Ref<QLNodeConnections> mainRoadNext;
    std::vector<QLNodeNext> next;
    RefList<QLNodeConnections> prevs;

    /// Keeps the first curve that is made for each target.
    void Add(QLNodeConnections& nextNode, QLBezierPtr bezier);
    void AddPrev(QLNodeConnections& prev) { AddUnique(prevs, prev); }
};

/// A crossroad, a bend or a dead end. It stands unrotated and unscaled below the road manager. Traffic keeps right.
class QLNode : public Component, public RoadAccess {
public:
    using RoadLightColor = bw::RoadLightColor;
    using Exit = QLNodeConnections;

    float offset = 0.5f;             ///< From lane to lane, in units of the manager's `lineSpacing`.
    float middleGroundOffset = 0.5f; ///< Added on streets of several lanes.
    float crossRange = 10;           ///< Metres from the centre to the lanes' ends.
    bool canTurnOverCrossroad = false;
    bool isStraightOnly = false;
    bool isStreight = false;      ///< The main road crosses in a straight line.
    bool isCrossStreight = false; ///< So do the turns.
    bool streetLights = false;
    bool canTurnLeft = true; ///< For the route on the map.
    RefList<QLNode> connectedNodes;

    // Filled by the bake.
    RefList<QLStreet> connectedStreets;
    std::vector<std::shared_ptr<QLStreetConnections>> streets;
    std::vector<std::unique_ptr<Exit>> nodeExits;
    std::vector<std::uint16_t> navPoints; ///< Indices into the manager's `points`.

    Vec3 position() const { return transform().position(); }
    bool IsCrossroad() const { return connectedNodes.size() > 2; }
    /// True with no streets at all.
    bool IsOneWay() const;
    bool ConnectedByOneWay(Ref<QLNode> toNode) const;
    bool LeadsToNode(Ref<QLNode> target) const;

    // The bake's steps for one node.

    /// Pairs the node with its neighbours, through streets that exist or are made.
    void AddStreets();
    void CreateNodeConnections();
    void CreateNodeConnection(const std::shared_ptr<QLStreetConnections>& connection, LaneEnd type, float lineOffset);
    void CreateCrossRoadStreets();
    void SetLights();

    /// In the order of `nodeExits`. Without a street, those of every street.
    std::vector<Exit*> Exits(LaneEnd type, Ref<QLStreet> street = {}) const;
    std::vector<Exit*> ExitsOf(Ref<QLStreet> street) const;
    /// The first of `streets` that leads to that node.
    std::shared_ptr<QLStreetConnections> ConnectionTo(const QLNode& other) const;
    /// Gives both nodes the same connection, through one of `known` streets or a new one that joins them.
    static void Pair(QLNode& first, QLNode& second, RefList<QLStreet>& known);

    /// Radians at `p1` between the directions to the other two, in the ground plane.
    static float findAngle(Vec3 p0, Vec3 p1, Vec3 p2);
    /// Whether the segment p1-p2 crosses p3-p4. Touching at an end does not count.
    static bool FasterLineSegmentIntersection(Vec2 p1, Vec2 p2, Vec2 p3, Vec2 p4);

private:
    void OnCreate() override;

    void CreateExits(const std::shared_ptr<QLStreetConnections>& connection);
    void CreateLanePairs(const std::shared_ptr<QLStreetConnections>& connection, float middleGround);
    void AimExit(Exit& exit, Vec3 target) const;
    void LinkAlongStreet(const QLStreetConnections& connection) const;

    QLNode& FarNode(const Exit& exit) const { return *exit.connection->GetConnectedNode(*this); }
    void ChooseMainRoad(Exit& in) const;
    void AddTurns(Exit& in) const;
    bool MayTurn(const Exit& in, const Exit& out) const;
    bool CutsAcross(const Exit& in, const Exit& out, Vec3 axis) const;
};

} // namespace bw
