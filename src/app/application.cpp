/*
 * Brings the game up on a running engine and draws its frames, with the widgets collected first
 * and then handed to the renderer.
 */
#include "app/application.h"

#include "content/content.h"
#include "engine/platform/services/services.h"
#include "engine/scene/scenes.h"
#include "engine/widgets/widgets.h"
#include "game/session/scene_names.h"

namespace bw {

Application::Application(const Settings& settings) : engine_(settings.engine) {
    // Chosen first, so that the content and the boot scene already start with them.
    if (settings.scriptedServices) Services::UseScripted();
    RegisterContent();
    Scenes::Load(SceneNames::kBoot);
}

FrameStats Application::Draw(Renderer& renderer) {
    Overlay interface;
    Widgets::Draw(interface);
    return renderer.Draw(interface);
}

} // namespace bw
