#pragma once

#include "engine/scene/template.h"

/// The machines of concrete work made into vehicles: the two mixers with their chutes, drums and pour points. Their
/// names are those that the catalogue gives as `templateName`.
namespace bw::fleet {

void BuildConcreteMixerVehicle(Object& root);
void BuildBigConcreteMixerVehicle(Object& root);
void BuildConcretePumpVehicle(Object& root);

/// Adds them under the catalogue's folder of vehicle templates, and their models under its folder of models.
void RegisterConcreteMachines();
void RegisterConcretePump();

} // namespace bw::fleet
