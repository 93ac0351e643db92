#include "content/town/road_network.h"

#include "content/town/layout.h"
#include "engine/scene/scene.h"
#include "game/roads/graph/ql_street.h"
#include "game/roads/ql_road_manager.h"

namespace bw::town {
namespace {

QLNode& AddNode(Object& parent, const RoadNode& plan) {
    QLNode& node =
        parent.Child(plan.name.empty() ? "Node" : plan.name).At(plan.position.WithY(kLaneHeight)).Add<QLNode>();
    node.offset = plan.LaneOffset();
    node.middleGroundOffset = -kLaneWidth / 2; // The avenue's inner lanes meet at its centre line.
    node.crossRange = plan.crossRange;
    node.streetLights = plan.lights;
    node.canTurnOverCrossroad = true;
    return node;
}

void AddStreet(Object& parent, const Street& plan, QLNode& from, QLNode& to) {
    QLStreet& street = parent.Child("Street").Add<QLStreet>();
    street.connectedNodes = {from, to};
    street.linesNumber = plan.lanes;
    street.isOneWay = street.isOneWayRevers = plan.oneWay;
    from.connectedNodes.emplace_back(to);
    to.connectedNodes.emplace_back(from);
}

} // namespace

QLRoadManager& BuildRoadNetwork(Scene& scene) {
    Object& root = scene.Root("RoadManager");
    QLRoadManager& manager = root.Add<QLRoadManager>();
    manager.lightsActive = true;
    manager.turnBezierStrength = 1.5f; // A right-angled turn then pulls towards about its corner.

    Object &nodes = root.Child("Nodes"), &streets = root.Child("Roads");
    RefList<QLNode> built;
    for (const RoadNode& node : Layout::Get().nodes) built.emplace_back(AddNode(nodes, node));
    for (const Street& street : Layout::Get().streets)
        AddStreet(streets, street, *built[street.from], *built[street.to]);

    // The first bake finds out which way the one-way streets run, which the second needs for their lanes.
    manager.Bake();
    manager.Bake();
    manager.InitializeCrossings();
    return manager;
}

} // namespace bw::town
