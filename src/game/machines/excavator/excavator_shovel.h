#pragma once

#include "engine/scene/component.h"

namespace bw {

class Ground;
class ParticleSystem;

/// A simple shovel for the hole-digging ground, which fills it by touch. It empties when it is tipped.
class ExcavatorShovel : public Component {
public:
    float maxCapacity = 10;
    float capacity = 0;      ///< What it holds.
    float emptyingSpeed = 1; ///< Each frame.
    Ref<Transform> soilTrans;
    Ref<ParticleSystem> particleSystem;
    Ref<Ground> lastDigTarget;

    bool hasCapacity() const { return capacity < maxCapacity; }
    void AddCapacity();

private:
    void OnStart() override;
    void OnPhysicsStep() override;
    void OnFrame() override;

    void SetLoad(float load);
    void PourOnto(Ground& ground);
    void StopPouring();
};

} // namespace bw
