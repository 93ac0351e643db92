#pragma once

#include "engine/scene/template.h"

#include <string_view>

namespace bw::fleet {

/// Builds the machine, then gives it a solid over its whole outline at the height of the traffic's rays, which meets
/// only the town's cars and leaves how the machine drives as it was. Every template of the fleet is made through it.
Template::Builder WithTrafficOutline(Template::Builder build);

/// Registers a model of vehicle under the catalogue's folders: the machine, which gets its map icon, and the model that
/// the dealer shows. Every machine made from the template carries the catalogue's asset of the same name, by which the
/// session matches it to a company's records, wherever it is made: parked in the level, bought or restored. A rental
/// made from the same template is given its own asset after it is made.
void RegisterVehicle(std::string_view name, Template::Builder machine, Template::Builder model);

} // namespace bw::fleet
