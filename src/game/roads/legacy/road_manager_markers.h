#pragma once

#include "engine/scene/component.h"

namespace bw {

class Rigidbody;
class VehicleAIControlHigh;
class WheelCarController;

/// Switches its car on and off as it meets and leaves a trigger tagged "AI_ActivatorFar". The town uses zones instead.
class RoadManagerAIActivator : public Component {
public:
    // Found on the car's own object when it wakes.
    Ref<VehicleAIControlHigh> AIConrolHigh; ///< Its driver.
    Ref<WheelCarController> controller;
    Ref<Rigidbody> carRigidbody;

private:
    void OnCreate() override;
    void OnTriggerEnter(Collider& other) override { Switch(other, true); }
    void OnTriggerExit(Collider& other) override { Switch(other, false); }

    void Switch(const Collider& other, bool on);
};

/// Whether a tool that draws the road graph should show it.
class RoadManagerGizmoActivator : public Component {
public:
    bool gizmoVisible = true;

    static Ref<RoadManagerGizmoActivator> GetInstance();
};

/// Marks the place around which the older spawner worked.
class AISpawn : public Component {
public:
    float spawnRange = 10; ///< Metres.
};

} // namespace bw
