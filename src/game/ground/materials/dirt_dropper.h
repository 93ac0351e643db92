#pragma once

#include "engine/scene/component.h"

namespace bw {

class AudioSource;
class BoxCollider;
class BuildingGround;
class IResourceContainer;
class Product;
class Vehicle;
struct RaycastHit;

/// Where dirt leaves a machine. Each drop falls straight down, onto a pit or into a container.
class DirtDropper : public Component {
public:
    LayerMask targetLayer;
    bool useRevers2 = false;       ///< The dirt runs downhill, instead of filling the low places first.
    float vehicleRadious = 0;      ///< Metres around the vehicle in which no heap rises.
    float maxDistFromHeap = 0.05f; ///< Metres that a heap stays below the dropper.
    Ref<AudioSource> dirtSound;
    float soundVolumeFactor = 1, soundPitchFactor = 1;

    // Set by the owner as it unloads.
    float quantityPerDrop = 1;
    float frequency = 1; ///< Scales the sound.
    Ref<Product> product;
    int building = 0; ///< The construction id of the site that the dirt came from.
    bool isDropping = false;

    Ref<Vehicle> motherVehicle;
    Ref<BuildingGround> ground;        ///< What the last drop met, if it was a pit.
    Ref<IResourceContainer> container; ///< And if it was not.
    bool isOnConstructionSite = false;
    float radious = 1; ///< Metres over which the next drop spreads.
    float lastRadious = 0;
    float lastDropTime = -1;

    /// One drop of `quantityPerDrop`, straight down. Answers what the container took, or what the pit's dump answers; 0
    /// when it met neither.
    float DoADrop();
    /// One drop. Answers how much of `quantityPerDrop` was placed, whatever took it.
    float DropAndMeasure();
    float Drop(const RaycastHit& hit);

private:
    void OnEnable() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDisable() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    void SetOnSite(bool onSite);

    Ref<BoxCollider> coll;
    bool droppedOnGround = false; ///< The last drop met a pit, rather than a container.
};

} // namespace bw
