#pragma once

#include "engine/core/ref.h"

#include <string>

// What the HUD reads of the session. Each is empty when any link on the way is missing.
namespace bw {

class Building;
class ConstructionTask;
class OnMapArea;
class Vehicle;

Ref<Vehicle> DrivenVehicle();
Ref<OnMapArea> TrackedSite();
Ref<Building> TrackedBuilding();
Ref<ConstructionTask> CurrentStepOf(Ref<Building> building);

/// In the player's language.
std::string StepName(Ref<ConstructionTask> step);
std::string StepDescription(Ref<ConstructionTask> step);
/// The whole part of the percentage, never rounded, and "%".
std::string PercentLabel(float fraction);

} // namespace bw
