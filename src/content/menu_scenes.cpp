/*
 * Registers the builders of three scenes: the splash, the profile menu and the loading screen. The
 * splash's builder also makes the session's controller and the input, event and tutorial managers,
 * which the other two builders do not make, so it has to run first. All three share one backdrop,
 * which is built only if none stands yet.
 */
#include "content/menu_scenes.h"

#include "content/level/session_setup.h"
#include "content/menu_backdrop.h"
#include "content/screens/kit/basics.h"
#include "content/screens/menus/avatars.h"
#include "content/screens/menus/dialog.h"
#include "content/screens/menus/profile_screens.h"
#include "content/screens/menus/splash.h"
#include "content/screens/settings/settings_screens.h"
#include "engine/scene/scene.h"
#include "engine/scene/scenes.h"
#include "game/session/events/named_events.h"
#include "game/session/events/ql_event_system.h"
#include "game/scenery/menu_scenery.h"
#include "game/session/game_controller.h"
#include "game/session/scene_names.h"
#include "game/ui/frame/screen_manager.h"
#include "game/ui/frame/windows_manager.h"
#include "game/ui/profiles/ui_language_selection.h"
#include "game/ui/profiles/ui_new_profile.h"
#include "game/ui/profiles/ui_profiles.h"
#include "game/ui/tutorial/tutorial_manager.h"
#include "game/ui/startup/scene_loaders.h"
#include "game/vehicles/input/ql_input_manager.h"

namespace bw {
namespace {

void BuildPreMenu(Scene& scene) {
    // These outlive every scene after this one; an earlier scene may have made them already.
    if (!QlEventSystem::Instance()) BuildEventSystem(scene.Root("EventSystem"));
    if (!QLInputManager::GetInstance()) scene.Root(std::string(QLInputManager::managerName)).Add<QLInputManager>();
    level::ConfigureSession(scene.Root("GameController").Add<GameController>());
    if (!TutorialManager::Instance()) scene.Root("TutorialManager").Add<TutorialManager>();
    ShowMenuBackdrop(scene);

    Object& canvas = scene.Root("Splash");
    screens::AddCanvas(canvas);
    screens::BuildSplash(canvas);
    canvas.Add<PreMenu>();
}

void BuildMenu(Scene& scene) {
    ShowMenuBackdrop(scene);
    Object& canvas = scene.Root("Menu");
    screens::AddCanvas(canvas);
    Object& managers = canvas.Child("Managers");
    auto& screenManager = managers.Add<ScreenManager>();
    managers.Add<WindowsManager>();

    // These two panels come first because the profile list takes both by reference. That would
    // leave the list behind them in the sibling order, hence the change of index below.
    UINewProfile& newProfile = screens::BuildNewProfile(canvas, screenManager);
    UILanguageSelection& language = screens::BuildLanguageSelection(canvas);
    UIProfiles& profiles = screens::BuildProfileList(canvas, newProfile, language);
    profiles.object().SetSiblingIndex(1); // Below the other panels, which open over it.
    screens::AddMenuExtras(canvas, profiles, language);
    screenManager.initiallyOpen = profiles;
    // The language panel is not listed here; the profile list and the menu's extras hold their own
    // way to it.
    screenManager.panels = {{"Profiles", profiles}, {"NewProfile", newProfile}};
    screens::BuildModalWindow(canvas);
}

void BuildPreGame(Scene& scene) {
    // While the level loads, its camera and the picture's both draw, so the picture is told to go
    // on top. If the level is found already, only the loading canvas is built.
    if (!Scenes::Find(SceneNames::kLevel)) ShowMenuBackdrop(scene).DrawOverTheLevel();
    Object& canvas = scene.Root("Loading");
    screens::AddCanvas(canvas);
    screens::BuildLoading(canvas);
}

} // namespace

void DefineMenuScenes() {
    // Added before the scenes are defined, so that no builder can run ahead of the sprites.
    screens::AddAvatarSprites();
    Scenes::Define(SceneNames::kPreMenu, BuildPreMenu);
    Scenes::Define(SceneNames::kMenu, BuildMenu);
    Scenes::Define(SceneNames::kPreGame, BuildPreGame);
}

} // namespace bw
