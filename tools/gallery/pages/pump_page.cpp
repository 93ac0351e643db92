#include "content/models/pump/concrete_pump.h"
#include "engine/scene/object.h"
#include "gallery/pages.h"
#include "gallery/stage.h"

namespace bw::gallery {

void BuildPumpPage(Stage& stage) {
    using namespace models::pump;
    Object& folded = stage.Place("Concrete pump");
    BuildConcretePump(folded);
    stage.LookAround("", folded);

    // Beside it a second one at work: boom 1 up, the tower turned, and the sections out over the site.
    Object& working = stage.Place("Working concrete pump", {-16, 0, 0});
    BuildConcretePump(working);
    working.FindDescendant(kTower)->transform().SetLocalEuler({0, 30, 0});
    working.FindDescendant(kBoom1)->transform().SetLocalEuler({0, 0, 200});
    const float rolls[] = {40, 330, 20, 300};
    for (int i = 0; i < 4; ++i) working.FindDescendant(kBooms[i])->transform().SetLocalEuler({0, 0, rolls[i]});
    // Standing on its outriggers: each beam slid out along its own x, and its jack down on the ground.
    for (const std::string_view name : kOutriggers) {
        Transform& beam = working.FindDescendant(name)->transform();
        beam.SetLocalPosition(beam.localPosition() + beam.localRotation() * Vec3{kOutriggerReach, 0, 0});
        Transform& jack = beam.object().Find(kJack)->transform();
        jack.SetLocalPosition(jack.localPosition() - Vec3{0, JackDrop(), 0});
    }
    stage.LookAround("working-", working);
}

} // namespace bw::gallery
