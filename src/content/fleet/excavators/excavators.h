#pragma once

#include "engine/scene/template.h"

/// The excavators that the company can own: each model made into a machine, with its bodies, joints, colliders, bucket
/// and tuning. Their names are those that the catalogue gives as `templateName`.
namespace bw::fleet {

Template CompactExcavatorMachine();
Template HeavyExcavatorMachine();
/// Adds both under the catalogue's folder of vehicle templates, and their models under its folder of models.
void RegisterExcavators();

} // namespace bw::fleet
