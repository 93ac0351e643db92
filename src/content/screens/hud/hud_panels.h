#pragma once

#include "content/screens/kit/basics.h"

namespace bw {
class ScreenManager;
class UIProfilePanel;
class UITopBar;
} // namespace bw

// The full-screen panels over the town, and the ways to them.
namespace bw::screens {

/// The panel manager of "GameHUD" with the pause panel, the dealer, the company panel, the project choice, the lot
/// details and the summary; the pause button that leads to them; and the warning that the coins did not suffice.
/// `steps` is the top bar, whose step list the pause panel unfolds.
ScreenManager& BuildHudPanels(Object& canvas, UITopBar& steps);

/// "Company": the company's level, value and figures, the driven vehicle and the tracked site.
UIProfilePanel& BuildCompanyPanel(Object& canvas);

} // namespace bw::screens
