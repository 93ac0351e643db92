#pragma once

#include "engine/core/ref.h"
#include "game/roads/graph/ql_bezier.h"

// What the bake makes of nodes and streets, and all that cars read: lane points joined by routes.
namespace bw {

enum class RoadLightColor { RED, YELLOW, GREEN };
/// Whether a lane arrives at its node or leaves it.
enum class LaneEnd { IN, OUT };
enum class NavigationType { NONE, STREIGHT, LEFT, RIGHT, LINECHANGE };

/// Whether traffic may use a node, a lane point or a route.
class RoadAccess {
public:
    bool isAIEnabled = true;
    bool disabledOnAwake = false; ///< Closed when the level began, and so for good.

    int disableCounter() const { return disableCounter_; }
    /// Keeps it in 0..10. Above 0 the road is closed.
    void SetDisableCounter(int value);
    void NoteStateAtWake() { disabledOnAwake = !isAIEnabled; }

private:
    int disableCounter_ = 0;
};

/// A way from the lane point that owns it to another: along a street, or across a node.
struct NavigationRoute : Tracked, RoadAccess {
    Vec3 to;
    int toPointIndex = 0;
    QLBezierPtr bezier;
    NavigationType navigationType = NavigationType::NONE; ///< `NONE` across a node.
};

/// The end of a lane at a node.
struct NavigationPoint : Tracked, RoadAccess {
    NavigationPoint() { disabledOnAwake = true; }

    Vec3 position;
    LaneEnd navigationType = LaneEnd::IN;
    std::vector<NavigationRoute> next;
    bool hasLights = false;
    RoadLightColor lightColor = RoadLightColor::GREEN;
    RoadLightColor nextLightColor = RoadLightColor::GREEN;
    Vec3 direction;               ///< From the node along its street. Arriving traffic moves against it.
    std::vector<Vec3> otherLines; ///< Where a parallel lane ends, if there is one.
    bool isCrossing = false;

    /// The last route that leads to that position.
    Ref<const NavigationRoute> RouteTo(Vec3 target) const;
};

} // namespace bw
