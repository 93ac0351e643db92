/*
 * Lights one colour of lamp at a time and moves on with the road manager's light events, where
 * Show both displays a colour and works out the one that follows.
 */
#include "game/roads/graph/ql_lights.h"

#include "game/roads/ql_road_manager.h"

namespace bw {

using enum RoadLightColor;

void QLLights::OnCreate() {
    if (const Ref<QLRoadManager> roads = QLRoadManager::GetInstance()) {
        const QLRoadManager::Points near = roads->GetNearestPoint(connectionPosition, searchNearestPoints);
        const auto lit = std::ranges::find_if(near, [](QLRoadManager::Point point) { return point->hasLights; });
        if (lit != near.end()) nextColor = (*lit)->lightColor;
    }
    Show(nextColor);
}

void QLLights::OnEnable() { ListenWhileEnabled(QLRoadManager::OnChangeLights, this, &QLLights::ChangeLightTo); }

// A red light sits out the change to yellow: Show(RED) leaves GREEN as next, and the following
// event with false turns it green. A green one goes to yellow, then red.
void QLLights::ChangeLightTo(bool toYellow) { Show(toYellow && nextColor != YELLOW ? RED : nextColor); }

void QLLights::Show(RoadLightColor color) {
    currentColor = color;
    nextColor = color == GREEN ? YELLOW : color == YELLOW ? RED : GREEN;
    for (const Ref<Object> lamp : greenLights) lamp->SetActive(color == GREEN);
    for (const Ref<Object> lamp : yellowLights) lamp->SetActive(color == YELLOW);
    for (const Ref<Object> lamp : redLights) lamp->SetActive(color == RED);
}

} // namespace bw
