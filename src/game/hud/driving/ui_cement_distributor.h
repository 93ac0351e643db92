#pragma once

#include "engine/scene/component.h"

namespace bw {

class ConcreteSpawnPoint;
class Toggle;
class Vehicle;

/// The switch that fills a mixer at the concrete plant. It shows only while the driven mixer stands in the bay.
class UICementDistributor : public Component {
public:
    std::string eventName;
    Ref<Toggle> toggle;
    Ref<ConcreteSpawnPoint> conreteDeler;
    Ref<Object> button;
    bool isPositive = true;
    bool isButtonOn = false;

    void TurnOnOff(bool on);
    void ConnectDeler(bool on, Ref<ConcreteSpawnPoint> plant);
    void StopConcrete();

    void ToggleChanged();
    void KeyDown();
    void KeyUp();

private:
    void OnEnable() override;
    void VehicleChanged(Ref<Vehicle> vehicle);
};

} // namespace bw
