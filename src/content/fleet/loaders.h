#pragma once

#include "engine/scene/template.h"

/// The wheel loader and the road roller made into vehicles. Both roll a site's ground with their tools: the loader
/// with its bucket, which gathers what it rolls off and tips it out, and the roller with its drum.
namespace bw::fleet {

void BuildWheelLoaderVehicle(Object& root);
void BuildRoadRollerVehicle(Object& root);

/// Adds them under the catalogue's folder of vehicle templates, and their models under its folder of models.
void RegisterLoaders();

} // namespace bw::fleet
