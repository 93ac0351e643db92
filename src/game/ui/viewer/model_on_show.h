#pragma once

#include "engine/scene/template.h"

namespace bw {

class BuildingProject;
class UIModelViewer;

/// Metres below the game camera at which the panels stand a finished building, out of every view but the viewer's.
inline constexpr float kProjectPanelModelDepth = 100;
inline constexpr float kSummaryModelDepth = 300;

/// Gives the viewer a camera of its own, made from `cameraTemplate`, unless it has one.
void EnsureViewerCamera(UIModelViewer& viewer, const Template& cameraTemplate);

/// Stands the project's finished building `depth` metres below the game camera, turned half round, on the layer that
/// only the viewer's camera draws, and aims the viewer at its marked viewing point with the project's settings, from
/// a little to one side and above its front. Answers the instance; none when the project has no model.
Ref<Object> ShowFinishedModel(const BuildingProject& project, UIModelViewer& viewer, float depth);

/// Destroys the model on show and the viewer's camera, as a panel closes. The marker sits directly under the model's
/// root, so its parent is the instance.
void RemoveModelOnShow(UIModelViewer& viewer);

} // namespace bw
