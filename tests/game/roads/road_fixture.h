#pragma once

#include "engine/scene/template.h"
#include "game/roads/graph/ql_street.h"
#include "game/roads/ql_road_manager.h"
#include "support/engine_test.h"

namespace bw {

/// A small road network, laid out asleep and woken by `Open`.
class RoadTest : public EngineTest {
protected:
    RoadTest() {
        root.Child("Roads");
        root.Child("Cars");
    }

    QLNode& Node(float x, float z) { return root.Child("Node").At({x, 0, z}).Add<QLNode>(); }

    /// Leaves the street to the bake.
    static void Join(QLNode& a, QLNode& b) {
        a.connectedNodes.emplace_back(b);
        b.connectedNodes.emplace_back(a);
    }

    QLStreet& Street(QLNode& a, QLNode& b) {
        Join(a, b);
        QLStreet& street = root.Find("Roads")->Child("Street").Add<QLStreet>();
        street.connectedNodes = {a, b};
        return street;
    }

    /// A node at the origin, with arms of 50 m to each of the given places.
    QLNode& Crossroad(std::initializer_list<Vec2> arms) {
        QLNode& center = Node(0, 0);
        for (const Vec2 arm : arms) Join(center, Node(arm.x * 50, arm.y * 50));
        return center;
    }

    void Open() {
        roads.Bake();
        roads.Bake();
        roads.InitializeCrossings();
        root.SetActive(true);
        Tick();
    }

    NavigationPoint& PointAt(float x, float z) {
        NavigationPoint& point = *roads.GetNearestPointDesperationMode({x, 0, z});
        EXPECT_THAT(point.position, IsNear(Vec3{x, 0, z}, 1e-3f));
        return point;
    }

    Object& root = Object::Create("RoadManager").Hidden();
    QLRoadManager& roads = root.Add<QLRoadManager>();
};

} // namespace bw
