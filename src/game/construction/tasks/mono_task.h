#pragma once

#include "engine/scene/component.h"

#include <vector>

namespace bw {

class Building;
class BuildingTask;
class ConstructionTask;
class PlotData;
class VehicleCounter;

/// A step slot of a building template. It binds a task of the catalogue to the `BuildingTask` beneath it, starts and
/// ends that task, and switches the objects that go with the step.
class MonoTask : public Component {
public:
    /// An object that is shown or hidden as the step starts or ends.
    struct AdditionalStuff {
        Ref<Object> additionalObject;
        bool disableOnStart = false;
        bool enableOnStart = false; ///< Also hides it until then.
        bool disableOnEnd = false;
        bool enableOnEnd = false;
    };

    Ref<ConstructionTask> taskAsset;
    int queue = 0;                ///< Serves the n-th occurrence of its asset in the project.
    float minRequiredPercent = 1; ///< The share of the task's own measure at which the step is done. Above 0.
    int exp = 0;                  ///< Experience for each skill that the step's vehicles stand for.
    std::vector<AdditionalStuff> additionalStuff;
    bool disableTaskOnStart = false;     ///< The task component is off until its turn.
    bool disableAfterCompletion = false; ///< The task's object is hidden at the end.
    bool resetGroundOnFinish = false;    ///< The building's pit is levelled at the end.
    bool resetVehiclesOnInit = false;    ///< Vehicles in `vCounter` are moved off as the step starts.
    Ref<VehicleCounter> vCounter;

    Ref<BuildingTask> task;
    Ref<Building> build;
    Ref<Transform> questTarget;
    std::vector<AdditionalStuff> additionalStuffList; ///< What is switched: `additionalStuff`, and any added since.
    bool isCurrent = false;
    bool IsActive = false; ///< Queued, and not yet done.
    bool inited = false;

    /// Starts the task, once. Every call clears the step's area and, if asked, switches the additional objects.
    virtual void Init(bool additionalObjects);
    virtual void End(bool skipped);
    virtual void Reset();
    virtual Ref<Transform> SetQuestTarget();
    virtual void LoadVariables(const PlotData& record);
    virtual void PrepareToPreview();
    virtual void Preview();

    bool CanStart(bool sendNotification);
    /// Books the step's experience to the company and to the building.
    void addExp(float donePercentage);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;

    virtual Ref<BuildingTask> FindTask() const;

private:
    void MoveVehiclesOff();
    void SwitchObjectsForStart();
    void HideObjectsUntilStart();
};

/// The slot of a step that works a `Ground`.
class GroundMonoTask : public MonoTask {
public:
    void Init(bool additionalObjects) override;

protected:
    void OnStart() override {}

    Ref<BuildingTask> FindTask() const override;
};

/// Marks the concrete work of a template.
class ConcreteMonoTask : public Component {};

} // namespace bw
