/*
 * Keeps the backdrop's object alive across scene changes until the game-loaded event destroys it.
 */
#include "game/scenery/menu_scenery.h"

#include "engine/render/camera.h"
#include "engine/scene/find.h"
#include "game/session/events/events_manager.h"

namespace bw {

Ref<MenuScenery> MenuScenery::Current() { return FindFirst<MenuScenery>(); }

void MenuScenery::DrawOverTheLevel() {
    if (!view) return;
    // Emptying the tag leaves the level's camera to be found as the main one.
    view->object().tag.clear();
    view->depth = 1;
}

void MenuScenery::OnCreate() { object().KeepAcrossScenes(); }

void MenuScenery::OnEnable() { ListenWhileEnabled(EventsManager::OnGameLoaded, this, &MenuScenery::Leave); }

void MenuScenery::Leave() { object().Destroy(); }

} // namespace bw
