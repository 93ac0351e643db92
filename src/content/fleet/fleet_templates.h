#pragma once

#include "engine/scene/template.h"

#include <string_view>

namespace bw::fleet {

/// Registers a model of vehicle under the catalogue's folders: the machine, which gets its map icon, and the model that
/// the dealer shows.
void RegisterVehicle(std::string_view name, Template::Builder machine, Template::Builder model);

} // namespace bw::fleet
