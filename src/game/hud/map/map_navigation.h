#pragma once

#include "engine/render/texture.h"
#include "engine/scene/component.h"

#include <optional>

namespace bw {

class Camera;
class LineRenderer;
class QLNode;
class Vehicle;

/// Draws the route from the driven vehicle to a destination on the map, and keeps it up to date on the way.
class MapNavigation : public Component {
public:
    bool isActive = false;
    float lineWidth = 25;   ///< On the small map, in pixels of the map's texture.
    float mapLineWidth = 5; ///< While the big map is shown.
    TexturePtr lineTexture;
    Color lineColor = kWhite;
    bool isCustomTarget = false;
    float minDistanceToTarget = 50; ///< Metres. Navigation ends, or does not start, this near the destination.
    int mInterpolationSteps = 7;
    float allowedDistanceFromRoute = 12; ///< Metres from `lastPointPos`, beyond which a new route is sought.
    Ref<Object> startPointer, endPointer;
    Ref<Object> calculating; ///< Shown while a route is sought.

    /// Empty when the scene has none.
    static Ref<MapNavigation> GetInstance();

    void StartNavigation(Vec3 destination, bool isQuestTarget);
    void StopNavigation();
    void StopNavigationCompleted() { StopNavigation(); }
    void RestartNavigation();
    /// Far below the world while there is none.
    Vec3 GetDestinationPoint() const;
    /// The big map was shown or hidden: the line is drawn narrower on it.
    void MapSet(bool active);
    /// Takes the result of a search, which runs from the destination to the start. Empty when there is no route.
    void NavigationUpdate(const std::optional<std::vector<Vec3>>& points);

    /// The line, from the destination to the vehicle.
    const std::vector<Vec3>& route() const { return navPointPositions; }

private:
    void OnEnable() override;
    void OnFrame() override;

    /// Keeps the route up to date until navigation stops.
    Routine Guide();
    /// Drops the line's point at the vehicle once the vehicle has passed the route point before it.
    void TrimPassedPoint(const Transform& vehicle);
    /// Asks for a route from the node nearest the vehicle, unless the line can be cut back to it. True when a search
    /// has been started.
    bool Reroute(QLNode& start);
    void CreateLine();
    void DrawLine();
    void HideLine();
    void ShowCalculating(bool shown);

    Vec3 mDestination, lastSetDestination;
    Vec3 point;        ///< Of the node where the current route starts.
    Vec3 lastPointPos; ///< The route point that the vehicle approaches.
    std::vector<Vec3> navPointPositions;
    Ref<Vehicle> mCurrentVehicle;
    Ref<LineRenderer> mRouteLine;
    Ref<Camera> mapCamera_; ///< Looked up once: a search by name every frame costs more than the rest of the line.
    RoutineHandle routeLoop_;
    bool bigMapShown_ = false;
};

/// A developer's button that restarts the navigation to the tracked site's target.
class NavigationTestButton : public Component {
public:
    void TestNavigation();
};

} // namespace bw
