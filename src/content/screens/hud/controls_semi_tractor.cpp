#include "content/screens/hud/driving_sets.h"

#include "game/hud/driving/machine_indicators.h"

namespace bw::screens {

void BuildSemiTractorControls(UISteerings& steerings) {
    Object& set = ControlSet(steerings, "SemiTractor", "SemiTractor");
    DrivingControls(set, {});
    ActButton(TapButton({set, "Disconnect"}, "TrailerDisconect", "trailer-release", "SecondAct"), 1);

    // The trailer finds this toggle by its path, and sets it as the ramp or bed stands.
    WidgetRect& ramp = Box({set, "RampButton"});
    UIToggle& toggle = RoundToggle(ramp, "trailer-ramp");
    PlaceAct(toggle, 0);
    Shortcut(toggle, "Act");
    auto& sends = ramp.object().Add<ButtonEvents>();
    sends.eventName = "TrailerRampOpenCloses";
    auto& checker = ramp.object().Add<UISemiTruckButton>();
    checker.button = toggle;
    // The player's presses only. With nothing coupled, the toggle does not stay on.
    toggle.onClick.Add(&sends, &ButtonEvents::KeyDown);
    toggle.onClick.Add(&checker, &UISemiTruckButton::ButtonChecker);
}

} // namespace bw::screens
