#pragma once

#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace bw {

class ConstructionTask;
class Image;
class ModalWindowUI;
class OnMapArea;
class Plot;
class Text;
class UIProgressCircle;
class Vehicle;

/// One row of the top bar's step list: a step still to come, or the current one with its ring.
class UITopBarTask : public Component {
public:
    Ref<Text> stageNumber, stageName;
    Ref<UIProgressCircle> progressCircle;
    float stageDelay = 0; ///< Seconds before the ring moves.
    float stageProgress = 0;
    float taskCounter = 100;
    float completedTaskCounter = 0; ///< Percent.
    Ref<ModalWindowUI> modalWindowUI;
    std::string expandedParam = "expand";

private:
    void OnFrame() override;
};

/// The driving HUD's bar: coins, level, the driven machine's cargo, and the tracked site's step with its progress.
/// It only listens and reads; it changes nothing in the world.
class UITopBar : public Component {
public:
    /// How long a falling progress takes to run down to a new step's figure.
    static constexpr float kFillSeconds = 2;

    bool showTask = true;
    Ref<Object> currentTaskContainer, tasksContainer, circle;
    Ref<Text> percentageText, taskName, expText, cargoText, coinsValue, mainCircleNumber;
    Ref<Image> taskPercentageFill, cargoFillSlider, expFillSlider;
    Template taskPrefab;
    Ref<Object> tasksList;
    Ref<UITopBarTask> actualTask;
    Ref<UIProgressCircle> mainProgressCircle;
    Ref<ModalWindowUI> modalWindowUI;
    Ref<ConstructionTask> lastCt;

    void CoinUpdate();
    void HandleBuildingPhaseEvent(int building, bool state, Ref<ConstructionTask> task);
    void CargoChanged();
    void VehicleChanged(Vehicle& vehicle);
    void ChangecQuantity(Vehicle& vehicle, float percent);
    void ConstructionStarted(Ref<Plot> plot);
    void ConstructionFinished(Ref<Plot> plot);
    void TrackingProjectChanged(Ref<OnMapArea> area, bool refreshUI);
    void UpdateText(int building, float f, Ref<ConstructionTask> task);
    void UpdateContentStart(int building, float f, Ref<ConstructionTask> task);

    void OpenTaskList();
    void CloseTaskList();
    void OpenCloseTasksList();
    void RestartTaskList();

private:
    void OnEnable() override;
    void ListenToEvents();

    void ShowStepBlock();
    /// Writes the percentage and sets the current row's figure; answers the row's fraction before.
    float ShowPercentage(float f);
    void StartFillTween(float f);
    void NameStep(int building, Ref<ConstructionTask> task, bool always);
    void DescribeStep(Ref<ConstructionTask> step);
    void FollowStepChange(Ref<ConstructionTask> task);
    /// The step's number in the tracked building's queue, and the fill, on the ring.
    void ShowRing(float f);
};

/// A placeholder that scenes place; it does nothing.
class UIVehicleCargo : public Component {};

} // namespace bw
