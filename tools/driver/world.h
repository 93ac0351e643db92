#pragma once

#include "engine/core/ref.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace bw {
class BuildingTask;
class GameController;
class MonoTask;
class OnMapArea;
class Vehicle;
class VehicleObject;
struct Profile;
} // namespace bw

// What the driver, its operator and the playthroughs read of the running game. Those that answer a plain reference fail
// when there is no such thing.
namespace bw::driver {

/// The town is loaded and the player can act in it.
bool IsInTown();
GameController& Session();
Profile& Company();
int Coins();
Vehicle& DrivenVehicle();
/// By its asset's name, or by the name that the dealer shows.
VehicleObject& VehicleModel(std::string_view name);
/// The company's own, or else a rental.
Vehicle& VehicleNamed(std::string_view name);
OnMapArea& TrackedSite();
/// The name of its class, such as "BuildingGround".
std::string KindOfTask(const BuildingTask& task);
/// The kind of the step's work, or of the step itself when it has no work of its own, as a haul of dirt has not.
std::string KindOfStep(const MonoTask& step);

} // namespace bw::driver
