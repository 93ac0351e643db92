#include "content/models/mixer/concrete_mixer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"
#include "gallery/pages.h"
#include "gallery/stage.h"

namespace bw::gallery {

void BuildMixersPage(Stage& stage) {
    using namespace models::mixer;
    Object& small = stage.Place("Concrete mixer");
    BuildConcreteMixer(small);
    stage.LookAround("", small);

    // Beside it the big one, its chute swung out and unfolded as it stands to pour.
    Object& big = stage.Place("Big concrete mixer", {-20, 0, 0});
    BuildBigConcreteMixer(big);
    big.FindDescendant(kChuteBase)->transform().RotateLocal({0, 0, -15});
    big.FindDescendant(kSegment)->transform().RotateLocal({-180, 0, 0});
    stage.LookAround("big-", big);

    // Pouring: the stream runs the whole way down the open chute, seen close up from above its lip.
    for (const std::string_view part : {kStream, kSegmentStream}) {
        MeshRenderer& shown = *big.FindDescendant(part)->Get<MeshRenderer>();
        shown.SetEnabled(true);
        shown.OwnMaterial()->SetFloat("_FlowCutoff2", 1);
    }
    const Vec3 lip = big.FindDescendant(kSegmentLip)->transform().position();
    stage.Look({"big-pouring", lip + Vec3{-2.2f, 2.4f, -1.2f}, lip + Vec3{0.6f, 0, 0.8f}, 40});
}

} // namespace bw::gallery
