#include "content/screens/boot.h"

#include "engine/scene/scene.h"
#include "game/services/ads/ads_manager.h"
#include "game/session/events/named_events.h"
#include "game/vehicles/input/ql_input_manager.h"

namespace bw::screens {

void BuildBoot(Scene& scene) {
    scene.Root("EventSystem").Add<QlEventSystem>().eventsList = Named::AllEvents();
    scene.Root(std::string(QLInputManager::managerName)).Add<QLInputManager>();
    // Last: it moves on to "PreMenu" as soon as it wakes.
    scene.Root("AppTrackingTransparency").Add<AppTrackingTransparencyMono>();
}

} // namespace bw::screens
