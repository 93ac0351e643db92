#pragma once

#include "engine/core/geometry.h"

#include <vector>

namespace bw {
class Scene;
} // namespace bw

namespace bw::town {

struct Layout;
struct Place;

/// Adds the root "Places", with a child named for each place of the layout at its centre, turned to face its road.
/// Each lies on a flat plate of its own ground, with a driveway to the road. A site's plate leaves its opening free,
/// and a child "SoilCover", solid soil, closes the opening until a building stands there.
void BuildPlaces(Scene& scene, const Layout& layout);

/// Where the company parks its vehicles at the base: one bay for each vehicle that it can own, in the world, each
/// facing the way that a vehicle parked in it faces.
std::vector<Pose> ParkingBays(const Place& base);
/// Metres: the width and the depth of a bay.
inline constexpr Vec2 kParkingBaySize{5, 13};

} // namespace bw::town
