#pragma once

#include "engine/scene/component.h"

namespace bw {

class ConstructionTask;
class Plot;
class Slider;
class Text;
class Vehicle;

/// A plainer progress display than the top bar, for scenes that place one: the step's share, its name and the cargo.
class ConstructionProgress : public Component {
public:
    Ref<Object> frame;
    Ref<Text> percentageText, taskName;
    Ref<Slider> percentageSlider, cargoSlider;

    void UpdateText(int building, float f, Ref<ConstructionTask> task);
    void VehicleChanged(Vehicle& vehicle);
    void ChangecQuantity(Vehicle& vehicle, float percent);

private:
    void OnEnable() override;
    void ShowFrame(Ref<Plot> /*plot*/);
    void HideFrame(Ref<Plot> /*plot*/);
};

/// Only the share and the name of a step, wherever progress is reported.
class TextUpdater : public Component {
public:
    Ref<Text> percentage, taskName;

    void UpdateText(int building, float f, Ref<ConstructionTask> task);

private:
    void OnEnable() override;
};

} // namespace bw
