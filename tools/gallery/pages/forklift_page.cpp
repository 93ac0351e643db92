/*
 * Builds the same forklift twice and poses the second one by moving named parts of the finished
 * model. LookAround measures the parts where they stand when it is called, so the mast, carriage
 * and load have to be in place before it.
 */
#include "content/models/forklift/forklift.h"
#include "content/models/products/products.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"
#include "gallery/pages.h"
#include "gallery/stage.h"

namespace bw::gallery {

void BuildForkliftPage(Stage& stage) {
    using namespace models::forklift;
    Object& lowered = stage.Place("Forklift");
    BuildForklift(lowered);
    stage.LookAround("", lowered);

    // Beside it, a second one with a pallet of bricks raised and the mast tilted back.
    Object& lifting = stage.Place("Lifting forklift", {5, 0, 0});
    BuildForklift(lifting);
    lifting.FindDescendant(kMast)->transform().SetLocalEuler({-6, 0, 0});
    Object& carriage = *lifting.FindDescendant(kCarriage);
    // Added to the built position, not set outright, so the carriage keeps its own offset and
    // rises 1.4 from there.
    carriage.transform().SetLocalPosition(carriage.transform().localPosition() + Vec3{0, 1.4f, 0});
    carriage.Child("Load").At({0, kForkHeight, 0.15f + kForkLength / 2}).Add<MeshRenderer>(models::products::BrickPallet());
    stage.LookAround("lifting-", lifting);
}

} // namespace bw::gallery
