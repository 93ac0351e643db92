/*
 * Opens a part of the road only while its closure count is 0 and it was not closed at wake, and
 * finds routes by target position.
 */
#include "game/roads/graph/lane_graph.h"

namespace bw {

void RoadAccess::SetDisableCounter(int value) {
    constexpr int kMostClosures = 10;
    disableCounter_ = Clamp(value, 0, kMostClosures);
    isAIEnabled = disableCounter_ == 0 && !disabledOnAwake;
}

Ref<const NavigationRoute> NavigationPoint::RouteTo(Vec3 target) const {
    for (auto route = next.rbegin(); route != next.rend(); ++route)
        if (Near(route->to, target)) return *route;
    return {};
}

} // namespace bw
