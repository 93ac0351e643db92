#pragma once

#include "content/screens/hud/driving_sets.h"
#include "content/screens/kit/basics.h"
#include "content/screens/kit/theme.h"

namespace bw {
class ResetVehicle;
class ScreenManager;
class SkippTask;
class UIChangeVehicle;
class UIMap;
class UINextTask;
class UINotificationCounter;
class UINotificationList2;
class UITopBar;
} // namespace bw

// The driving HUD, which the level adds over the town: the bar along the top, the banner after a step, the messages,
// and the ways out of trouble.
namespace bw::screens {

/// The scene "GameHUD".
void BuildGameHud(Scene& scene);

/// The left column of the HUD starts with the pause button and the vehicle switcher, and goes on with the corner map.
inline constexpr float kSmallMapTop = theme::kS + theme::kTouchSize + theme::kM;

/// The HUD's panels open one at a time through this, which the first caller makes.
ScreenManager& HudScreens(Object& canvas);

/// Coins, level, cargo and the tracked step with its ring and list.
UITopBar& BuildTopBar(Slot slot);
UINextTask& BuildNextTaskBanner(Slot slot);
/// The button with its unread badge and popup, and the rows of new messages below it. The counter wakes before the
/// rows, so that it hears of a message while it is still unread and plays its sound.
UINotificationCounter& BuildNotifications(Slot button, Slot rows);
/// The reset button and its dialog, and the trips to the base and to the site. The component stays on an active
/// object, so it keeps listening while the buttons hide for machines that cannot be reset.
ResetVehicle& BuildResetButton(Slot slot);
/// The skip button and its confirmation panel, on an object that stays active.
SkippTask& BuildSkipButton(Slot slot, Object& canvas);
/// The toggle that opens the strip of drivable vehicles, and the button that drives the next one.
UIChangeVehicle& BuildVehicleSwitcher(Slot slot);
/// The map screen, its camera, the corner map that opens it on a tap, M or Back, and the route to the tracked site.
UIMap& BuildHudMap(Object& canvas);

} // namespace bw::screens
