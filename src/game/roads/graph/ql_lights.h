#pragma once

#include "engine/scene/component.h"
#include "game/roads/graph/lane_graph.h"

namespace bw {

/// The lamps of a traffic light. It reads its lane's colour once, at wake, and from then on keeps step by itself.
class QLLights : public Component {
public:
    RefList<Object> greenLights, yellowLights, redLights;
    int searchNearestPoints = 3;
    Vec3 connectionPosition; ///< On the lane that it rules.
    RoadLightColor nextColor = RoadLightColor::GREEN;
    RoadLightColor currentColor = RoadLightColor::RED;

    void ChangeLightTo(bool toYellow);

private:
    void OnCreate() override;
    void OnEnable() override;

    void Show(RoadLightColor color);
};

} // namespace bw
