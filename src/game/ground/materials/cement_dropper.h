#pragma once

#include "engine/scene/component.h"

#include <optional>

namespace bw {

class AudioSource;
class CementParentGround;
class ParticleSystem;
class Vehicle;
struct RaycastHit;

/// The point from which concrete falls: the end of a mixer's chute, or of the hose of the pump that it feeds.
class CementDropper : public Component {
public:
    /// The answer when there is no concrete work below.
    static constexpr float kOffSite = -1;

    LayerMask targetLayer;
    float heightOffset = 0.05f; ///< Metres below the dropper at which the pour begins.
    Ref<AudioSource> cementSound;
    std::string ConcreteFoundation = "ConcreteFoundation"; ///< The tag of the triggers inside which it may pour.

    Ref<Vehicle> motherVehicle;
    Ref<Vehicle> connectedVehicle; ///< Which it serves now: its own, or a pump.
    Ref<CementParentGround> ground;
    Ref<ParticleSystem> particles;
    Ref<Object> dirParent; ///< Where it hung when it started.
    Vec3 dirPosition;
    bool isOnConstructionSite = false;
    float radious = 1;
    float usedAmount = 0;

    /// Pours, and answers the litres used.
    float DoADrop(float cementQuantity);
    float Drop(const RaycastHit& hit, float cementQuantity);
    /// How full the place below is, in 0..1.
    float CanDrop();
    /// Hangs it level, its ray straight down, heading where `along` heads in the plan. Read from a rotation's angles,
    /// the heading of a chute pitched a quarter turn is lost to its roll: it is taken from the axes instead.
    void HangLevel(Quat along);

private:
    void OnEnable() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDisable() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    std::optional<RaycastHit> FindGround();
};

} // namespace bw
