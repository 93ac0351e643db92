/*
 * Builds the tutorial's markers in a level and the trigger boxes on both sides: the areas that
 * wait and the colliders that vehicles carry. `BuildTutorialTriggers` has to come first, because
 * each area enters itself in the `TutorialTriggers` it returns.
 */
#include "content/screens/tutorial/tutorial_world.h"

#include "engine/physics/collider.h"
#include "game/layers.h"
#include "game/ui/tutorial/tutorial_triggers.h"

namespace bw::screens {

TutorialTriggers& BuildTutorialTriggers(Object& level) {
    return level.Child("TutorialTriggers").Add<TutorialTriggers>();
}

TutorialTriggerArea& BuildTutorialArea(TutorialTriggers& markers, Object& parent, Vec3 centre, Vec3 size, int page,
                                       std::string vehicle) {
    Object& volume = parent.Child("Tutorial Area " + std::to_string(page)).At(centre);
    volume.Add<BoxCollider>(size).SetTrigger(true);
    auto& area = volume.Add<TutorialTriggerArea>();
    area.tutorialPageNumber = page;
    area.vehicleTriggering = std::move(vehicle);
    // An area for page 3 is stored as {volume, 2}, so one object serves both pages.
    markers.triggers.push_back({volume, page - 1});
    return area;
}

void AddTutorialCollider(Object& vehicle, Vec3 size, Vec3 centre) {
    vehicle.Child("Tutorial Collider")
        .OnLayer(layers::kTutorialVehicle)
        .Add<BoxCollider>(size, centre)
        .SetTrigger(true);
}

} // namespace bw::screens
