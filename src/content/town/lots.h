#pragma once

namespace bw {
class Object;
} // namespace bw

namespace bw::town {

struct Place;

/// Makes a lot's place into a site that the company can buy and build on: its catalogue entry and district, its
/// trigger boxes, parking spots and map icon. The place's "SoilCover" is shown only while no building stands.
void AddLotSite(Object& placeObject, const Place& place);

} // namespace bw::town
