/*
 * Places one mobile crane at the stage's default spot, builds its model there and looks all round
 * it.
 */
#include "content/models/crane/mobile_crane.h"
#include "gallery/pages.h"
#include "gallery/stage.h"

namespace bw::gallery {

void BuildMobileCranePage(Stage& stage) {
    Object& subject = stage.Place("Mobile crane");
    models::crane::BuildMobileCrane(subject);
    stage.LookAround("", subject);
}

} // namespace bw::gallery
