#pragma once

#include "engine/scene/template.h"
#include "game/roads/graph/ql_node.h"
#include "game/roads/graph/ql_road_crossing.h"

#include <optional>
#include <span>

namespace bw {

class QlAiSpawnZone;
class AISpawn;

/// The town's roads: it bakes the nodes and streets below it into a lane graph, and answers questions about that.
class QLRoadManager : public Component {
public:
    using NavigationPoint = bw::NavigationPoint;
    using NavigationRoute = bw::NavigationRoute;
    using QLRoadCrossing = bw::QLRoadCrossing;
    using Point = Ref<NavigationPoint>;
    using Points = RefList<NavigationPoint>;
    /// From the destination back to the start; none when no route was found.
    using RoutePositions = std::optional<std::vector<Vec3>>;
    using ChangeLightsDelegate = StaticEvent<bool /*toYellow*/>;
    using NavigationUpdate = StaticEvent<const RoutePositions&>;

    /// One way of reaching a node in the route search.
    struct AStarNode {
        Ref<QLNode> navPoint;
        std::shared_ptr<const AStarNode> previous;
        float aStarDist = 0;

        /// Appends the way back to the start, each position moved into the right-hand lane.
        void CreatePathRecursively(std::vector<Vec3>& fillList) const;
    };
    using AStarList = std::vector<std::shared_ptr<const AStarNode>>;

    /// Raised before the lane points change, so a listener must not go by their colours.
    static inline ChangeLightsDelegate OnChangeLights;
    static inline NavigationUpdate OnNavigationUpdate;

    bool isRouteMap = false; ///< A level of highways, for the older drivers.
    bool lightsActive = false;
    float lightsChangeTime = 10;  ///< Seconds of green.
    float lineSpacing = 1;        ///< Metres for each unit of a lane's offset.
    float turnBezierStrength = 1; ///< More gives flatter turns.
    float crossingExpansion = 3;  ///< Metres around a crossroad's lane points that count as the crossroad.
    int mMaxNodeCount = 150;      ///< The most nodes that the route search keeps open.
    RefList<QlAiSpawnZone> spawnZones;

    std::deque<NavigationPoint> points; ///< A point's index is its identity.
    std::deque<QLRoadCrossing> crossings;
    RefList<QLNode> navNodes;

    /// The one on the object "RoadManager", if there is one.
    static Ref<QLRoadManager> GetInstance();

    // The bake. It works on a sleeping scene, and must come before any node wakes.

    /// A street that a bake has to create gets its lanes in the next one.
    void Bake();
    /// The manager that is baking, or else the level's.
    static QLRoadManager& Current();
    static NavigationPoint& CreatePoint(const QLNodeConnections& exit, QLRoadManager& myTarget);
    static NavigationPoint& CreateNodePoint(const QLNodeConnections& exit, QLRoadManager& myTarget);
    void InitializeCrossings();
    /// Allows left turns at every crossroad that ends no street of two lanes.
    void ChangeCrossings();

    // Lane points and nodes near a place.

    /// The nearest open points, of which no two are equally far.
    Points GetNearestPoint(Vec3 point, int limit, const Points& notPoints = {});
    /// The lane end that a car is driving towards. With `useAngle` it must lie within 35 m and 20 degrees ahead.
    Point GetNearestPoint(const Transform& car, const Points& notPoints, bool includeDisabledPoints, bool useAngle);
    /// Open or not.
    Points GetNearestPoints(Vec3 point, int limit);
    Point GetNearestPointDesperationMode(Vec3 position);
    /// The nearest closed end of an arriving lane.
    Point GetPoint(Vec3 point);
    /// The end of the lane that best fits a place and a heading, preferring the first lane of `suggestedRoad`.
    Point GetNearestPointByWeight(Vec3 position, Vec3 direction, float acceptedForwardAngle,
                                  float acceptedRoadDirectionAngle, int limit, const Points& notPoints,
                                  const Points& suggestedRoad, float suggestedRoadDistanceTolerantion);
    Points GetPointsInRadious(Vec3 point, float radious);
    RefList<QLNode> GetNodesInRadious(Vec3 point, float radious);
    /// In the ground plane.
    Ref<QLNode> GetClosestNode(Vec3 position) const;
    /// -1 for an empty route.
    static float GetDistanceToRoute(std::span<const Vec3> route, Vec3 pos);
    Vec3 GetPlayerPosition();

    // Where a car goes next.

    Point GetNextStreetPoint(const NavigationPoint& cp, bool includeDisabledPoints);
    /// At random, but where there is a choice never the sharpest turn to the left.
    Point GetNextCrossingPoint(const NavigationPoint& cp, const Transform& car, bool includeDisabledPoints);
    Point GetNextHighwayPoint(const NavigationPoint& cp);
    /// Registers the driver with the crossroad that it is in, if any.
    Ref<QLRoadCrossing> LogVehicleToCrossing(VehicleAIControlHigh& veh);

    // Routes.

    /// Starts a search for the driven vehicle. The result arrives through `OnNavigationUpdate`.
    void GetRoute(Ref<QLNode> from, Ref<QLNode> to);
    Routine getShortestPath(Ref<QLNode> from, Ref<QLNode> to, int allowedLoopIterationCountByFrame,
                            int loopIterationLimit);
    bool isCalculating() const { return isCalculating_; }
    static int GetIndex(const AStarList& nodes, const AStarNode& connectedNode);
    /// The fewest lane points that lead from one to another, from `to` back to `from`. Empty unless they are three or
    /// more.
    Points Calculate(NavigationPoint& from, NavigationPoint& to);

    // The older spawner, which puts cars on the whole road network at once.

    int numOfCars = 20;
    std::vector<Template> carTemplates;
    Ref<AISpawn> player;

    void SpawnCar(Pose point);
    void GenerateCarsOnRoad();
    void ResetCars();

private:
    void OnCreate() override;
    void OnStart() override;

    /// Those that are active, or would be if the manager were.
    template <class T>
    RefList<T> Members() const {
        RefList<T> members = GetAllInChildren<T>(Inactive::Include);
        std::erase_if(members, [this](Ref<T> member) { return IsHiddenBelowManager(member->object()); });
        return members;
    }
    bool IsHiddenBelowManager(const Object& member) const;
    Point PointAt(Vec3 position);
    int IndexOfPoint(const NavigationPoint& point) const;
    NavigationPoint& PointOfLaneEnd(const QLNodeConnections& exit, QLNode& node);
    void BakeLanes(QLStreet& street);

    Routine ChangeLights();
    void ExpandSearch(const std::shared_ptr<const AStarNode>& current, const QLNode& to);
    void FinishSearch(const RoutePositions& route);
    Routine ResetCarPositions();

    OrderedMap<const NavigationRoute*, Point> routeToPointList;
    Ref<Transform> playerCameraTransform;
    AStarList availableNodes;
    bool isCalculating_ = false;
};

} // namespace bw
