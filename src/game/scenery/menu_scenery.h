#pragma once

#include "engine/scene/component.h"

namespace bw {

class Camera;

/// The picture behind the first screen, the menus and the loading screen. It is made once and kept as the screens
/// change over it, and it leaves once the level has loaded in behind the loading screen.
class MenuScenery : public Component {
public:
    Ref<Camera> view;

    /// The one that stands, if any.
    static Ref<MenuScenery> Current();

    /// While the level comes in behind the loading screen, the picture is drawn over the level's camera, and the
    /// level's own components find that camera as the main one.
    void DrawOverTheLevel();

private:
    void OnCreate() override;
    void OnEnable() override;
    void Leave();
};

} // namespace bw
