/*
 * Two pages walk tables of names and mesh functions, placing the results along x. The first gives
 * each landmark a root and sights of its own; the second hangs everything on one root and pictures
 * it as a whole.
 */
#include "content/landmarks/landmark_models.h"
#include "engine/render/mesh_renderer.h"
#include "gallery/pages.h"
#include "gallery/stage.h"

namespace bw::gallery {
namespace {

namespace lm = landmarks::models;

struct Shown {
    const char* name;
    // A function, not a mesh, so nothing is made until the page's loop calls it.
    MeshPtr (*mesh)();
};

} // namespace

void BuildLandmarksPage(Stage& stage) {
    const Shown singles[] = {{"bus-station", lm::BusStation}, {"church", lm::Church}, {"pipeline", lm::Pipeline}};
    float x = -40;
    for (const Shown& shown : singles) {
        Object& place = stage.Place(shown.name, {x, 0, 0});
        place.Add<MeshRenderer>(shown.mesh());
        // The name becomes the prefix, as in "church-front", which keeps the sights of one
        // landmark apart from those of the next.
        stage.LookAround(std::string(shown.name) + "-", place);
        // The three stand at x = -40, -8 and 24.
        x += 32;
    }
    Object& sports = stage.Place("sports-ground", {0, 0, -50});
    sports.Add<MeshRenderer>(lm::SportsGround());
    stage.LookAround("sports-ground-", sports);
}

void BuildContractsPage(Stage& stage) {
    const Shown contracts[] = {{"walls", lm::ContractWalls},
                               {"slab", lm::ContractSlab},
                               {"roof", lm::ContractRoof},
                               {"cellar", lm::ContractCellar},
                               {"site-board", lm::SiteBoard}};
    Object& row = stage.Place("Contracts");
    float x = -30;
    for (const Shown& shown : contracts) {
        row.Child(shown.name).At({x, 0, 0}).Add<MeshRenderer>(shown.mesh());
        // Five pieces from x = -30 to 26, closer together than the landmarks.
        x += 14;
    }
    row.Child("sports-before").At({-5, 0, -30}).Add<MeshRenderer>(lm::SportsGroundBefore());
    stage.LookAround("", row);
}

} // namespace bw::gallery
