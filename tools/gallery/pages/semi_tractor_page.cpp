/*
 * Builds one semi-tractor at the middle of the yard, then takes the three sights around it.
 */
#include "content/models/semitractor/semi_tractor.h"
#include "gallery/pages.h"
#include "gallery/stage.h"

namespace bw::gallery {

void BuildSemiTractorPage(Stage& stage) {
    Object& subject = stage.Place("Semi-tractor");
    models::semitractor::BuildSemiTractor(subject);
    stage.LookAround("", subject);
}

} // namespace bw::gallery
