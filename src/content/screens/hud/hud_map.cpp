// The HUD's map: the camera over the town, the map screen, the corner map that opens it, and the route's keeper.
#include "content/screens/hud/game_hud.h"

#include "content/screens/kit/controls.h"
#include "content/screens/map/map_screen.h"
#include "game/hud/map/ui_map.h"
#include "game/hud/map/ui_small_map.h"
#include "game/ui/frame/screen_manager.h"

namespace bw::screens {

using namespace theme;

namespace {

constexpr float kIndicatorHeight = 36;

} // namespace

ScreenManager& HudScreens(Object& canvas) {
    if (const Ref<ScreenManager> found = canvas.GetInChildren<ScreenManager>(Inactive::Include)) return *found;
    return canvas.Child("Managers").Add<ScreenManager>();
}

UIMap& BuildHudMap(Object& canvas) {
    // The corner map and the indicator come first, so that the map screen, opened, lies over them.
    Slot corner(canvas, "SmallMap");
    Floating(corner.rect()).Pin(anchor::kTopLeft, {kM, -kSmallMapTop}, {kSmallMapSide, kSmallMapSide});
    // Over the corner map's lower edge, inside its frame.
    Slot seeking(canvas, "SeekingRoute");
    const float indicatorTop = kSmallMapTop + kSmallMapSide - kIndicatorHeight - kS;
    Floating(seeking.rect()).Pin(anchor::kTopLeft, {kM, -indicatorTop}, {kSmallMapSide, kIndicatorHeight});

    // The camera flies over the town, outside the canvas.
    Object& view = Object::Create("MapView");
    Camera& camera = BuildMapCamera(view);
    UIMap& map = BuildMapScreen({canvas, "Map"}, camera);
    ScreenManager& screens = HudScreens(canvas);
    screens.panels.push_back({"Map", map});

    UISmallMap& small = BuildSmallMap(corner, map);
    small.Get<UIButton>()->onClick.authored.Add(&screens, [&screens, panel = Ref<UIMap>(map)] {
        if (panel && !screens.openPanel()) screens.OpenPanel(*panel);
    });
    BuildMapNavigation(view, seeking);
    return map;
}

} // namespace bw::screens
