#pragma once

#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace bw {

class Animator;
class Button;
class ConstructionPhase;
class ConstructionTask;
class LayoutElement;
class Plot;
class Text;
class UIPanel;
class UIProgressCircle;
class WidgetRect;

/// One task of a project. Given a lot with a building, it marks whether the task is to come, under way or done.
class UIProjectStageTaskItem : public Component {
public:
    Ref<ConstructionTask> task;
    Ref<UIPanel> panel;
    Ref<Plot> plot;
    Ref<Text> label;
    Ref<Object> nextTask, currentTask, doneTask;

    void Build();

private:
    void ShowMarker(Ref<Object> marker);
};

/// One phase of a project: a numbered header, and a list of its tasks that folds away.
class ProjectStage : public Component {
public:
    Ref<ConstructionPhase> phase;
    Template taskItem;
    Ref<UIPanel> panel;
    bool isClickable = true; ///< The header folds and unfolds the tasks.
    Ref<Plot> plot;
    Ref<Animator> animator;
    std::string expandedParam = "expand";
    Ref<Button> headerButton;
    Ref<Text> stageNumber, stageName;
    float stageProgress = 0; ///< The share of completed tasks.
    float stageDelay = 0;    ///< Seconds before the ring moves.
    Ref<Object> headerTick;
    Ref<UIProgressCircle> progressCircle;
    Ref<LayoutElement> tasksContainer;
    Ref<WidgetRect> tasksList;
    float animationValue = 0; ///< 0 folded, 1 unfolded. The animator writes it.

    void Build();
    void ShowHide();
    bool animating() const { return _animate; }

private:
    void OnEnable() override;
    void OnFrame() override;
    Routine StopAnimation();
    void AddTaskRows(int& counted, int& completed);

    bool _animate = false;
};

} // namespace bw
