#pragma once

#include "engine/core/containers.h"
#include "engine/core/ref.h"

namespace bw {
class BuildingProjectsList;
class Object;
class UIAvailableProjects;
class UILotDetails;
class UINotifications;
class UIDealer;
class VehiclesList;
} // namespace bw

// The HUD's panels of the shop and the projects.
namespace bw::screens {

/// The dealer: a scrolling list of the vehicles on sale, with a buy button or an owned mark on each. Without a
/// catalogue it lists nothing.
UIDealer& BuildDealer(Object& canvas, Ref<VehiclesList> vehicles);
/// "Projects": the projects that fit a lot, the chosen one with its needs, stages, products and turnable model, and
/// the button that starts it.
UIAvailableProjects& BuildProjects(Object& canvas, Ref<BuildingProjectsList> projects);
/// "LotDetails": an owned lot and the project on it, shown as the project choice shows one.
UILotDetails& BuildLotDetails(Object& canvas);
/// The summary of a finished project, over the HUD, with its pay, experience, figures and the building on show. The
/// HUD's parts in `hiddenWhileViewing` make room while the player looks round the real building.
UINotifications& BuildSummary(Object& canvas, RefList<Object> hiddenWhileViewing);

} // namespace bw::screens
