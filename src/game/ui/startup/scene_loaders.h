#pragma once

#include "engine/scene/component.h"

// The small components that carry the player from scene to scene.
namespace bw {

/// Shows the splash for a moment, and goes on to the menu.
class PreMenu : public Component {
private:
    void OnStart() override;
};

/// Adds the scene "GameHUD" to the level.
class HudLoader : public Component {
private:
    void OnStart() override;
};

/// Adds the scene that holds the input manager, unless there is one already.
class InputSceneLoader : public Component {
public:
    static constexpr std::string_view kSceneName = "Input";

private:
    void OnCreate() override;
};

/// Swaps the HUD for the scene "GameMenu".
class MenuButton : public Component {
public:
    static void Menu();
};

} // namespace bw
