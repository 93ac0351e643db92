/*
 * Builds one pickup at the middle of the yard, then takes the three sights around it.
 */
#include "content/models/pickup/pickup.h"
#include "gallery/pages.h"
#include "gallery/stage.h"

namespace bw::gallery {

void BuildPickupPage(Stage& stage) {
    Object& subject = stage.Place("Pickup");
    models::pickup::BuildPickup(subject);
    stage.LookAround("", subject);
}

} // namespace bw::gallery
