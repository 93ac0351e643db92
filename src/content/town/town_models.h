#pragma once

#include "engine/render/mesh.h"

/// The meshes of the town's scenery. Each faces +z, stands on y = 0 and is made once. Walls are repaintable, so that
/// one house can stand in many colours.
namespace bw::town::models {

enum class Roof { Gable, Hip, Flat };

struct HouseShape {
    float width = 9, depth = 8; ///< Metres.
    int storeys = 1;
    Roof roof = Roof::Gable;
    int roofColor = 0; ///< Which of the roofing colours.
};

MeshPtr House(const HouseShape& shape);
/// The same house as it is drawn from afar.
MeshPtr DistantHouse(const HouseShape& shape);
/// Glass on the ground floor, an awning over it and a sign above.
MeshPtr Shop(float width, float depth, int awningColor);

MeshPtr BroadleafTree(float height);
MeshPtr Conifer(float height);
MeshPtr Bush();

MeshPtr StreetLamp();
/// A post with a board: a warning triangle, or a blue square.
MeshPtr RoadSign(bool warning);
MeshPtr TrafficLightPost();
/// One lit lamp of the post, 0 red, 1 yellow, 2 green, in front of its dark lens.
MeshPtr TrafficLamp(int lamp);
/// One section, from x = 0 to x = `kFenceSection`.
MeshPtr Fence(bool metal);
inline constexpr float kFenceSection = 4; ///< Metres.
/// A ring of rolling hills, green near and bluer with the haze, that closes the horizon of a picture made away from
/// the town's own terrain. It reaches out to `radius` metres.
MeshPtr RollingHills(float radius);
/// A low, coarse copy for the distance; the mesh itself when it is too simple to lose any triangle.
MeshPtr Distant(const MeshPtr& mesh);

} // namespace bw::town::models
