#pragma once

#include "content/models/machine/truck.h"
#include "engine/scene/template.h"

#include <array>
#include <string_view>

/// The concrete pump: a three-axle truck with a hopper at its rear and, behind the cab, a tower that carries a boom
/// of five sections, folded forward over the cab for the road.
///
/// It faces +z with its wheels on the ground at y = 0. Every section hinges about its own z, which points across the
/// truck, and reaches along its own -y. Boom 1 lies forward at a roll of 270 degrees and stands up at 180; each later
/// section lies folded back along the one before at 180, and carries straight on at 0.
namespace bw::models::pump {

inline constexpr std::string_view kTower = "Tower", kBoom1 = "Boom1", kHoseEnd = "HoseEnd", kHopper = "Hopper";
/// The end hose hangs from the tip of boom 5 by its own object, which stands turned so on the boom while the hose
/// lies along it; the child that shows the hose reaches along its own -y from there, and ends in the pour point.
inline constexpr Vec3 kHoseFolded{270, 90, 0};
inline constexpr std::string_view kHose = "Hose", kPourMount = "PourMount";
inline constexpr float kHoseLength = 2.2f;
/// Booms 2 to 5.
inline constexpr std::array<std::string_view, 4> kBooms{"Boom2", "Boom3", "Boom4", "Boom5"};
/// Of booms 1 to 5, in metres. Folded, the later sections lie along the whole deck; unfolded, they reach the far side
/// of a large slab from beside it.
inline constexpr std::array<float, 5> kLengths{3.2f, 6.4f, 6.0f, 5.6f, 5.0f};
/// The outriggers, front left, front right, rear left, rear right: beams in the boxes across the frame, each with a
/// jack at its outer end. A beam slides out along its own x, away from the truck, and its jack down along -y.
inline constexpr std::array<std::string_view, 4> kOutriggers{"OutriggerFL", "OutriggerFR", "OutriggerRL",
                                                             "OutriggerRR"};
inline constexpr std::string_view kJack = "Jack";
/// The hopper's grate, which swings up about its own x at the mouth's front edge.
inline constexpr std::string_view kGrate = "Grate";
inline constexpr float kOutriggerReach = 1.3f; ///< Metres that a beam slides out.
/// Metres that a jack goes down from its stowed place to stand on the ground.
float JackDrop();

TruckShape Shape();
/// Of the hopper's mouth, in the model's space.
Vec3 HopperMouth();

void BuildConcretePump(Object& root);

} // namespace bw::models::pump
