#pragma once

#include "engine/core/geometry.h"

#include <vector>

namespace bw {
class Object;
} // namespace bw

namespace bw::town {

struct Place;

/// A lot's parking spot, in the lot's own frame: a bay's box on the ground, turned about the vertical. A step that
/// begins moves the machines that stand on the site to these.
struct LotParkingSpot {
    Vec2 middle; ///< Along the lot's x and z.
    float yaw;   ///< Degrees.
};

/// The parking spots of a lot of that size, along its x and z.
std::vector<LotParkingSpot> LotParkingSpots(Vec2 size);

/// Makes a lot's place into a site that the company can buy and build on: its catalogue entry and district, its
/// trigger boxes, parking spots and map icon. The place's "SoilCover" is shown only while no building stands.
void AddLotSite(Object& placeObject, const Place& place);

} // namespace bw::town
