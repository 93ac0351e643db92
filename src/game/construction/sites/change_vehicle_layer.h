#pragma once

#include "engine/scene/component.h"

#include <optional>
#include <string>
#include <vector>

namespace bw {

class Vehicle;

/// Moves colliders to other layers while they are in its boxes: wheels on a site, say, so that they meet the pit.
class ChangeVehicleLayer : public Component {
public:
    struct MatchingLayers {
        std::string layer1Name; ///< Outside.
        std::string layer2Name; ///< Inside.
        std::optional<Layer> layer1Number{};
        std::optional<Layer> layer2Number{};
    };

    std::vector<MatchingLayers> layers; ///< Applied in order, so they can chain.
    bool changeColliders = true;

    /// Treats whatever is in the boxes as if it had just entered.
    void CheckForCollisions();
    /// Switches everything back, and switches nothing from now on.
    void RevertAllChanges();
    void RevertAllChanges(Ref<Vehicle> vehicle);

private:
    void OnCreate() override;
    void OnStart() override { CheckForCollisions(); }
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    /// Walks every pair, so that pairs can chain. True when the layer changed.
    bool SwitchIn(Collider& collider);
    /// Takes the first pair back. True when the layer changed.
    bool SwitchBack(Collider& collider) const;
    /// Keeps the ground shadows of what is inside from falling on the ground, or lets them again.
    void MaskShadows(Collider& collider, bool changed, bool masked) const;

    RefSet<Collider> tracker_; ///< Switched on entry, and not yet back.
    LayerMask groundMask_;
};

/// Puts the wheels in its trigger on another layer.
class DisableWheels : public Component {
public:
    std::string ignoreGround; ///< The layer inside.
    std::string defaultLayer; ///< The layer of a wheel that has left.

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

} // namespace bw
