/*
 * Declares components that tie scene objects to the phases, steps and resources of a building.
 * Phases and steps each have a base class whose virtual hooks do nothing, so a subclass overrides
 * just those it needs.
 */
#pragma once

#include "engine/scene/component.h"

// The behaviours of the older construction model. They carry references, and hooks for subclasses.
namespace bw {

class BuildingGround;
class BuildingPhase;
class BuildingPhaseStep;
class BuildingPhaseStepAction;
class ResourcesObject;
class VehicleObject;

class BuildingPhaseObject : public Component {
public:
    using PhaseFinishDelegate = Event<>::Callback;
    // Shared by all phase objects and raised without arguments, so a listener cannot tell from it
    // which phase has finished.
    static inline StaticEvent<> OnPhaseFinish;

    Ref<BuildingPhase> currentPhase;
    Ref<BuildingGround> currentBuildingGround;

    virtual void Init() {}
    virtual void Cleanup() {}
    void Finish() {}
};

class BuildingFoundation : public BuildingPhaseObject {
public:
    Ref<Object> topGround, digging, concrete, building, buildingTemplates;
};

class BuildingResourceDelivery : public Component {
public:
    Ref<ResourcesObject> resource;
    Ref<BuildingGround> buildingGround;
};

class BuildingVehicleAction : public Component {
public:
    Ref<BuildingPhaseStepAction> action;
};

class StepBehavior : public Component {
public:
    Ref<BuildingPhaseStep> stepObject;

    virtual void StartStep() {}
    virtual void FinishStep() {}
};

class ResourcesPick : public StepBehavior {
public:
    Ref<VehicleObject> vehicleNeeded;
};

} // namespace bw
