#pragma once

#include "game/ui/frame/ui_panel.h"

// The panels that a map row opens on its subject. The subject goes into the panel's `panelParams` under a name that
// the panel reads when it builds.
namespace bw {

class UIMap;

namespace subject_panels {
inline constexpr std::string_view kLotDetails = "LotDetails";
inline constexpr std::string_view kProjects = "Projects";
inline constexpr std::string_view kContracts = "Contracts";
inline constexpr std::string_view kStore = "Store";
} // namespace subject_panels

/// Closes the map, opens the panel with that id, hands it its subject and builds it.
void CloseMapAndOpen(Ref<UIMap> map, std::string_view panelId, UIPanel::Params subject = {});

} // namespace bw
