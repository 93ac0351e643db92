#include "content/fleet/breaker.h"
#include "content/models/loader/wheel_loader.h"
#include "gallery/pages.h"
#include "gallery/stage.h"

namespace bw::gallery {

void BuildLoadersPage(Stage& stage) {
    using namespace models::loader;
    Object& loader = stage.Place("Wheel loader");
    BuildWheelLoader(loader);
    stage.LookAround("", loader);

    // Beside it a second one with its arms raised and its bucket tipped, and the road roller.
    Object& raised = stage.Place("Raised wheel loader", {-12, 0, 0});
    BuildWheelLoader(raised);
    raised.FindDescendant(kArms)->transform().RotateLocal({-40, 0, 0});
    raised.FindDescendant(kBucket)->transform().RotateLocal({75, 0, 0});
    stage.LookAround("raised-", raised);

    Object& roller = stage.Place("Road roller", {-24, 0, 0});
    BuildRoadRoller(roller);
    stage.LookAround("roller-", roller);

    // The excavators' breaker, hanging from its pins as the arm holds it.
    Object& breaker = stage.Place("Breaker", {-32, 1.5f, 0});
    fleet::BuildBreaker(breaker);
    stage.LookAround("breaker-", breaker);
}

} // namespace bw::gallery
