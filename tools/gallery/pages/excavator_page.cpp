#include "content/models/excavator/compact_excavator.h"
#include "gallery/pages.h"
#include "gallery/stage.h"

namespace bw::gallery {

void BuildExcavatorPage(Stage& stage) {
    Object& subject = stage.Place("Compact excavator");
    models::excavator::BuildCompactExcavator(subject);
    stage.LookAround("", subject);
}

} // namespace bw::gallery
