#pragma once

#include "content/models/traffic/traffic_cars.h"
#include "engine/core/geometry.h"
#include "engine/scene/template.h"

namespace bw {
class QLRoadManager;
class Scene;
} // namespace bw

/// The town's traffic: a pool of cars of every shape, the zones that put them on the lanes around the camera, and the
/// scheduler that lets their drivers think in turn.
namespace bw::traffic {

/// Metres above the road at which a car's level rays look ahead: what stands in the way must be solid there.
inline constexpr float kRaysHeight = 0.8f;

/// A car of the pool, which drives itself once a zone switches it on.
Template TrafficCar(const models::traffic::CarFrame& shape);

/// Needs the roads baked, since the zones' spawn points lie on the lanes.
void BuildTraffic(Scene& scene, QLRoadManager& roads, const Rect& playable);

} // namespace bw::traffic
