#pragma once

#include "content/screens/kit/driving_controls.h"

namespace bw {
class GearShift;
class MachineSteeringSwitch;
class UIDeliveryCrane;
class UISteerings;
} // namespace bw

// The control sets of the HUD, one a kind of machine. Each lies on the whole screen and keeps to its corners: steering
// at the bottom left, pedals and the gear at the bottom right, the machine's own acts above the pedals, so that the
// machine in the middle stays in view.
//
//     Object& set = ControlSet(steerings, "Pickup", "Pickup");
//     DrivingControls(set, {});
//     ActButton(set, 0, TapButton({set, "Bed"}, "TrailerRampOpenCloses", "bed-tip", "Act"));
namespace bw::screens {

/// The container of every set, inside the screen's safe area. The sets go in with the builders below.
UISteerings& BuildSteerings(Slot slot);
/// Adds a hidden set that shows while a vehicle of that category is driven.
Object& ControlSet(UISteerings& steerings, std::string category, std::string name);

struct DrivingOptions {
    bool gear = true; ///< A gear lever beside the pedals; a machine without one backs up with the brake pedal.
    std::string_view forward = "pedal-throttle", back = "pedal-brake"; ///< The pedals' pictograms.
};

/// A held motion of a machine: while a finger or its binding holds the button, `action` goes to +1, or -1.
struct Motion {
    const char* name;
    const char* action;
    const char* pictogram;
    const char* binding;
    bool positive;
    Vec2 cell; ///< In a cross of three by three, counted from its bottom-left cell.
};
inline constexpr float kCrossButtonSide = 88; ///< So that a cross of four fits into a corner.
/// Four motions in a cross, in that corner of the screen.
void Cross(Object& parent, std::string name, Vec2 corner, std::initializer_list<Motion> motions);

/// Pedals, steering in the layout that the player chose, and the gear lever.
void DrivingControls(Object& set, DrivingOptions options);
/// The gear lever on its own, stored in reverse, since it flips to forward as it wakes.
GearShift& GearLever(Slot slot);

/// Places a control in the column of acts above the pedals: 0 is the lowest place.
void PlaceAct(const Component& control, int place);
/// The same, in a second column to the left of the first.
void PlaceSecondAct(const Component& control, int place);
/// In work mode, above the controls in the right corner.
void PlaceWorkAct(const Component& control, int place);
template <class Control>
Control& ActButton(Control& control, int place) {
    PlaceAct(control, place);
    return control;
}

/// Two modes of one machine, each a container of controls, and in each a button that goes over to the other: to the
/// left of the acts while driving, and lowest of the work acts. The buttons also tell the machine, through its
/// "ChangeMode" action.
MachineSteeringSwitch& ModeSwitch(Object& set, std::string machine, Object& drive, Object& work);

/// Starts or stops the pour of the driven mixer, or of the one that feeds the pump, and shows whether it pours.
UIToggle& PourButton(Slot slot);

/// The HUD's general buttons: the camera, beside the messages.
void BuildGeneralButtons(Slot slot);

void BuildPickupControls(UISteerings& steerings);
void BuildBoxTruckControls(UISteerings& steerings);
void BuildFlatbedControls(UISteerings& steerings);
void BuildExcavatorControls(UISteerings& steerings);
void BuildCraneControls(UISteerings& steerings);
void BuildStaticCraneControls(UISteerings& steerings);
/// The button that sends the tower crane to a site or home, and the panel where its place is chosen.
void BuildCraneDeliveryButton(Slot slot, UIDeliveryCrane& delivery);
void BuildSemiTractorControls(UISteerings& steerings);
void BuildForkliftControls(UISteerings& steerings);
void BuildDumperControls(UISteerings& steerings);
void BuildMixerControls(UISteerings& steerings);
void BuildPumpControls(UISteerings& steerings);
void BuildLoaderControls(UISteerings& steerings);

} // namespace bw::screens
