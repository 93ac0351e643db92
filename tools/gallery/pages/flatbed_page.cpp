/*
 * Places one flatbed truck at the stage's default spot, builds its model there and looks all round
 * it.
 */
#include "content/models/flatbed/flatbed_truck.h"
#include "gallery/pages.h"
#include "gallery/stage.h"

namespace bw::gallery {

void BuildFlatbedPage(Stage& stage) {
    Object& subject = stage.Place("Flatbed truck");
    models::flatbed::BuildFlatbedTruck(subject);
    stage.LookAround("", subject);
}

} // namespace bw::gallery
