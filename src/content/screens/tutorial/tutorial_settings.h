#pragma once

#include "content/screens/kit/basics.h"

namespace bw {
class UIReshowTutorial;
} // namespace bw

namespace bw::screens {

/// The settings' row of the tutorial: its on/off pair, and the button that offers its finished parts again through
/// the overlay of the HUD.
void TutorialSettingsRow(Slot slot);
UIReshowTutorial& TutorialReplayButton(Slot slot);

} // namespace bw::screens
