#include "content/models/mixer/concrete_mixer.h"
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
}

} // namespace bw::gallery
