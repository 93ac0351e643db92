/*
 * Builds the crane twice and switches off one form in each, leaving one erected and one packed.
 * The sights are set by hand; LookAround also measures inactive parts, so it would make room for
 * the hidden form too.
 */
#include "content/models/tower_crane/tower_crane.h"
#include "gallery/pages.h"
#include "gallery/stage.h"

namespace bw::gallery {

void BuildTowerCranePage(Stage& stage) {
    Object& crane = stage.Place("Tower crane", {-4, 0, -6}, 35);
    models::tower_crane::BuildTowerCrane(crane);
    crane.Find(models::tower_crane::kPacked)->SetActive(false);
    Object& packed = stage.Place("Packed tower crane", {8, 0, 6}, -20);
    models::tower_crane::BuildTowerCrane(packed);
    packed.Find(models::tower_crane::kErected)->SetActive(false);
    stage.Look({"erected", Stage::kCenter + Vec3{30, 14, 34}, Stage::kCenter + Vec3{0, 12, 0}, 45});
    stage.Look({"head", Stage::kCenter + Vec3{9, 26, 10}, Stage::kCenter + Vec3{-4, 22, -2}, 40});
    stage.Look({"packed", Stage::kCenter + Vec3{16, 5, 16}, Stage::kCenter + Vec3{8, 0.5f, 6}});
}

} // namespace bw::gallery
