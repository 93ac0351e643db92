#pragma once

#include "engine/scene/component.h"
#include "game/ground/materials/resource_container.h"

namespace bw {

class AudioSource;
class MeshMixer;

/// The skip that stands on a site while it is dug or rolled. It holds one product at a time, and is never too full to
/// take more.
class ContainerRubble : public Component, public IResourceContainer {
public:
    using Variables = OrderedMap<std::string, std::string>;

    RefList<Product> availableProducts; ///< The first is its usual load.
    Ref<Product> currentProductType;
    float maxCargo = 1;     ///< At which it looks full.
    float maxFillRatio = 1; ///< Divides the fill that is shown.
    Ref<MeshMixer> cargoMesh;
    Ref<AudioSource> cargoSource;

    float cargo = 0;
    float fillPercentage = 0;
    float cargoWeight = 0;                   ///< Of one unit.
    OrderedMap<int, float> productLocations; ///< How much came from each construction.

    float ReceiveLoad(float load, Ref<Product> product, int building) override;
    /// Of its usual load.
    float ReceiveLoad(float load);
    /// Only while it is all but empty, and only to a product that it accepts.
    bool ChangeCurrentProduct(Ref<Product> product);
    void SetUp();
    float GetCargoPercentage() const { return DivideOrZero(cargo, maxCargo); }

    void StartUnloadingCargo();
    void StopUnloadingCargo();
    Variables SaveVariables() const;
    void LoadVariables(const Variables& variables);

private:
    void OnEnable() override { SetUp(); }
    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;
};

} // namespace bw
