#pragma once

#include "content/screens/hud/driving_sets.h"
#include "content/screens/kit/basics.h"

namespace bw {
class ResetVehicle;
class SkippTask;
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

/// Coins, level, cargo and the tracked step with its ring and list.
UITopBar& BuildTopBar(Slot slot);
UINextTask& BuildNextTaskBanner(Slot slot);
/// The button with its unread badge and popup, and the rows of new messages below it. The counter wakes before the
/// rows, so that it hears of a message while it is still unread and plays its sound.
UINotificationCounter& BuildNotifications(Slot button, Slot rows);
/// The reset button and its dialog. The component stays on an active object, so it keeps listening while the button
/// itself hides for machines that cannot be reset.
ResetVehicle& BuildResetButton(Slot slot);
/// The skip button and its confirmation panel, on an object that stays active.
SkippTask& BuildSkipButton(Slot slot, Object& canvas);

} // namespace bw::screens
