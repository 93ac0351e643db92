#pragma once

#include "engine/scene/component.h"

// Controls of the HUD that mirror a machine's state: whether the drum pours, the flatbed's panels, the trailer's
// coupling, what hangs on the hook.
namespace bw {

class ConcreteMixer;
class Flatbed;
class Image;
class JointConnector;
class Selectable;
class Toggle;
class Vehicle;

/// Is on while the driven mixer pours.
class CementMixerDropButton : public Component {
public:
    Ref<ConcreteMixer> vehicle;
    Ref<Toggle> button;

    void RefreshVehicle(Ref<Vehicle> driven);

private:
    void OnEnable() override;
    void OnLateFrame() override;
    void VehicleChanged(Vehicle& driven);
    void ShowPouring();
};

/// The flatbed's panel button. Its icon shows the panels as they are once the truck stands, and keeps still while it
/// drives.
class UIFlatbedButton : public Component {
public:
    float maxOpenSpeed = 1; ///< m/s.
    Ref<Selectable> button;
    Ref<Image> open, closed;
    Ref<Flatbed> fb;
    // Set in the scene for the button's own use.
    std::string eventName;
    bool isPositive = true;
    std::string keyName;

    void KeyDown() {}
    void KeyUp();
};

/// The semi-tractor's trailer toggle, which cannot stay on with nothing coupled.
class UISemiTruckButton : public Component {
public:
    Ref<Toggle> button;
    bool TrailerLowBed = false;  ///< A lowbed is coupled.
    bool TrailerFlatBed = false; ///< A flatbed trailer is coupled.
    int nullNumb = 0;            ///< Trailers found.

    void ButtonChecker();
};

/// Shows whether the driven vehicle's hook holds something.
class JointConnectorButton : public Component {
public:
    Ref<Object> imageOn, imageOff;
    Ref<JointConnector> connector; ///< The first one of the vehicle driven when this was first shown.

private:
    void OnEnable() override;
    void OnFrame() override;
};

} // namespace bw
