#pragma once

#include "engine/scene/template.h"

/// The wheeled vehicles of the starting fleet, the box truck, the tower crane, the dump trucks, the forklift and the
/// semi-tractor: each finished model made into a vehicle that drives, with its body, wheel colliders, hull and tuning.
/// Their names are those that the catalogue gives as `templateName`. The dump trucks tip; the other working parts
/// (bed panels, cargo) come with the machines' own code, and until then those drive as plain vehicles.
namespace bw::fleet {

void BuildPickupVehicle(Object& root);
void BuildFlatbedTruckVehicle(Object& root);
void BuildMobileCraneVehicle(Object& root);
void BuildBoxTruckVehicle(Object& root);
void BuildTowerCraneVehicle(Object& root);
void BuildDumpTruckVehicle(Object& root);
void BuildForkliftVehicle(Object& root);
void BuildSemiTractorVehicle(Object& root);
void BuildArticulatedDumperVehicle(Object& root);

Template PickupVehicle();
Template FlatbedTruckVehicle();
Template MobileCraneVehicle();
Template BoxTruckVehicle();
Template TowerCraneVehicle();

/// Adds them under the catalogue's folder of vehicle templates, and their models, with the trailers', under its folder
/// of models.
void RegisterTrucks();

} // namespace bw::fleet
