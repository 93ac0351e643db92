/*
 * Builds the compact and the heavy excavator, each on a page of its own and then both on a shared
 * one. The model is always built into an object already placed on the stage, and the sights are
 * added last, round that object.
 */
#include "content/models/excavator/compact_excavator.h"
#include "content/models/excavator/heavy_excavator.h"
#include "gallery/pages.h"
#include "gallery/stage.h"

namespace bw::gallery {

void BuildExcavatorPage(Stage& stage) {
    Object& subject = stage.Place("Compact excavator");
    models::excavator::BuildCompactExcavator(subject);
    stage.LookAround("", subject);
}

void BuildHeavyExcavatorPage(Stage& stage) {
    Object& subject = stage.Place("Heavy excavator");
    models::excavator::BuildHeavyExcavator(subject);
    stage.LookAround("", subject);
}

/// The two side by side, as the dealer offers them.
void BuildExcavatorsPage(Stage& stage) {
    // The two stand 6.5 apart across the stage, at x -3 and 3.5, and are given the same angle so
    // that they can be compared.
    Object& heavy = stage.Place("Heavy excavator", {-3, 0, 0}, 30);
    models::excavator::BuildHeavyExcavator(heavy);
    Object& compact = stage.Place("Compact excavator", {3.5f, 0, 1}, 30);
    models::excavator::BuildCompactExcavator(compact);
    // The sights are set round the heavy one alone; the compact one is seen as its neighbour.
    stage.LookAround("", heavy);
}

} // namespace bw::gallery
