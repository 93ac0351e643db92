#include "game/ui/startup/scene_loaders.h"

#include "engine/scene/scenes.h"
#include "game/session/scene_names.h"
#include "game/vehicles/input/ql_input_manager.h"

namespace bw {
namespace {

constexpr float kSplashSeconds = 2;
constexpr std::string_view kGameMenuScene = "GameMenu";

} // namespace

void PreMenu::OnStart() {
    After(kSplashSeconds, [] { Scenes::Load(SceneNames::kMenu); });
}

void HudLoader::OnStart() { Scenes::Load(SceneNames::kHud, LoadMode::Additive); }

void InputSceneLoader::OnCreate() {
    // Coming back to the level must not bring a second input manager.
    if (!QLInputManager::GetInstance()) Scenes::Load(kSceneName, LoadMode::Additive);
}

void MenuButton::Menu() {
    Scenes::LoadInBackground(kGameMenuScene, LoadMode::Additive);
    Scenes::Unload(SceneNames::kHud);
}

} // namespace bw
