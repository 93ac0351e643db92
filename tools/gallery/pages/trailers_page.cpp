/*
 * Builds two rigs, each a tractor and a trailer under a common root, so that LookAround frames the
 * pair as one subject.
 */
#include "content/models/semitractor/semi_tractor.h"
#include "content/models/trailers/trailers.h"
#include "engine/scene/object.h"
#include "gallery/pages.h"
#include "gallery/stage.h"

namespace bw::gallery {

void BuildTrailersPage(Stage& stage) {
    using namespace models;
    // Each trailer stands coupled to a tractor, its kingpin over the fifth wheel.
    const Vec3 fifthWheel = semitractor::kFifthWheelTop;
    Object& flatbed = stage.Place("Flatbed rig");
    semitractor::BuildSemiTractor(flatbed.Child("Tractor"));
    // Lifted by the difference in height: a fifth wheel at 1.3 and a kingpin at 1.2 would raise
    // the trailer by 0.1.
    trailers::BuildFlatbedTrailer(flatbed.Child("Trailer").At({0, fifthWheel.y - trailers::kFlatbedKingpin.y, fifthWheel.z}));
    stage.LookAround("flatbed-", flatbed);

    Object& lowbed = stage.Place("Lowbed rig", {8, 0, 0});
    semitractor::BuildSemiTractor(lowbed.Child("Tractor"));
    Object& trailer = lowbed.Child("Trailer").At({0, 0, fifthWheel.z});
    trailers::BuildLowbedTrailer(trailer);
    // Replaces the ramps' built rotation, and comes before LookAround so that the sights fit the
    // new pose.
    trailer.FindDescendant(trailers::kRamps)->transform().SetLocalEuler({-150, 0, 0});
    stage.LookAround("lowbed-", lowbed);
}

} // namespace bw::gallery
