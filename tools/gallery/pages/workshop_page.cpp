/*
 * Two pages each build a workshop, activate its canvas and open one part of it, the old map or the
 * "Controls" panel, before adding a sight.
 */
#include "content/development/workshop.h"
#include "engine/scene/object.h"
#include "gallery/pages.h"
#include "gallery/stage.h"
#include "game/developer/debug_mode_activator.h"
#include "game/hud/map/legacy/ui_map_old.h"
#include "game/ui/legacy/ui_manager.h"

namespace bw::gallery {

void BuildWorkshopPage(Stage& stage) {
    Object& canvas = workshop::BuildWorkshop(Object::Create("Workshop"));
    canvas.SetActive(true);
    canvas.GetInChildren<DebugModeActivator>()->DebugMode();
    // Include lets the search find the map even while its object is inactive; the search for
    // DebugModeActivator above does not ask for that.
    canvas.GetInChildren<UIMapOld>(Inactive::Include)->Open();
    stage.Look({"map", Stage::kCenter + Vec3{0, 4, -14}, Stage::kCenter + Vec3{0, 1, 0}});
}

void BuildWorkshopPanelsPage(Stage& stage) {
    Object& canvas = workshop::BuildWorkshop(Object::Create("Workshop"));
    canvas.SetActive(true);
    canvas.GetInChildren<UIManager>()->OpenPanel("Controls");
    stage.Look({"panels", Stage::kCenter + Vec3{0, 4, -14}, Stage::kCenter + Vec3{0, 1, 0}});
}

} // namespace bw::gallery
