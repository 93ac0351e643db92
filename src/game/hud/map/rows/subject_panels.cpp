#include "game/hud/map/rows/subject_panels.h"

#include "game/hud/map/ui_map.h"
#include "game/ui/frame/screen_manager.h"

namespace bw {

void CloseMapAndOpen(Ref<UIMap> map, std::string_view panelId, UIPanel::Params subject) {
    if (map) map->ClosePanel();
    const Ref<ScreenManager> screens = ScreenManager::GetInstance();
    if (!screens) return;
    // The subject goes in first, so that the panel's own build on opening sees it.
    const Ref<UIPanel> panel = screens->GetPanelById(panelId);
    if (panel && !subject.empty()) panel->panelParams = std::move(subject);
    screens->CloseAndOpenPanelWithId(panelId);
    if (panel && !panel->buildOnEnable) panel->Build();
}

} // namespace bw
