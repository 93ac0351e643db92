#pragma once

#include "engine/core/geometry.h"

#include <string>

namespace bw {
class Object;
class TutorialTriggerArea;
class TutorialTriggers;
} // namespace bw

namespace bw::screens {

/// The level's object "TutorialTriggers", which holds the tutorial's markers in the world.
TutorialTriggers& BuildTutorialTriggers(Object& level);

/// A volume that announces `page` when `vehicle` drives in. It is authored active and is also the marker of the page
/// before, which switches it on again: an excavator that already stands inside is then heard too, once that page
/// has closed and time runs again.
TutorialTriggerArea& BuildTutorialArea(TutorialTriggers& markers, Object& parent, Vec3 centre, Vec3 size, int page,
                                       std::string vehicle);

/// The box by which a trigger area hears a vehicle: on the tutorial's layer, on a child of the vehicle's root, so that
/// the root's name is what the area waits for. A trigger itself, it touches nothing.
void AddTutorialCollider(Object& vehicle, Vec3 size, Vec3 centre = {});

} // namespace bw::screens
