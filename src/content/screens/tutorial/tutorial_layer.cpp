#include "content/screens/tutorial/tutorial_layer.h"

#include "content/screens/kit/basics.h"
#include "content/screens/tutorial/tutorial_overlay.h"
#include "content/screens/tutorial/tutorial_world.h"
#include "content/town/layout.h"
#include "engine/scene/scene.h"

namespace bw::screens {
namespace {

constexpr int kInFrontOfTheHud = 10; ///< Canvas order.
constexpr int kAtThePitPage = 13;
constexpr float kAreaHeight = 8; ///< Metres, from the plate up: tall enough for the excavator's box.
constexpr std::string_view kFirstJob = "BusStation";
constexpr std::string_view kExcavator = "CompactExcavator"; ///< The starting fleet's excavator, by its template.

} // namespace

void BuildTutorialLayer(Scene& scene) {
    Object& canvas = scene.Root("TutorialCanvas");
    AddCanvas(canvas, kInFrontOfTheHud);
    BuildTutorialOverlay(canvas);

    Object& world = scene.Root("TutorialWorld");
    TutorialTriggers& markers = BuildTutorialTriggers(world);
    const town::Place& site = town::Layout::Get().PlaceNamed(kFirstJob);
    const Vec3 centre = site.position + Vec3{0, kAreaHeight / 2, 0};
    BuildTutorialArea(markers, world, centre, {site.opening.x, kAreaHeight, site.opening.y}, kAtThePitPage,
                      std::string(kExcavator));
}

} // namespace bw::screens
