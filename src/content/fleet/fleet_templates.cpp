#include "content/fleet/fleet_templates.h"

#include "content/screens/map/map_icons.h"
#include "engine/scene/resources.h"
#include "game/construction/catalogue/vehicle_object.h"

#include <string>

namespace bw::fleet {

void RegisterVehicle(std::string_view name, Template::Builder machine, Template::Builder model) {
    Resources::AddTemplate(std::string(VehicleObject::kTemplateFolder).append(name),
                           screens::WithMapIcon(name, std::move(machine)));
    Resources::AddTemplate(std::string(VehicleObject::kModelFolder).append(name), std::move(model));
}

} // namespace bw::fleet
