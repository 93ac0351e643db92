#include "content/models/excavator/compact_excavator.h"
#include "gallery/pages.h"
#include "gallery/stage.h"

namespace bw::gallery {

void BuildExcavatorPage(Stage& stage) {
    models::excavator::BuildCompactExcavator(stage.Place("Compact excavator"));
    stage.LookAround("", {1.7f, 2.6f, 4.6f});
}

} // namespace bw::gallery
