#pragma once

#include "game/ground/materials/resource_container.h"
#include "game/vehicles/vehicle.h"

namespace bw {

class Animator;
class AudioSource;
class MeshMixer;
class ParticleSystem;

/// A vehicle with bulk cargo, whose amount sets its mass, its centre of mass and its grip.
class CargoVehicle : public Vehicle, public IResourceContainer {
public:
    RefList<Product> availableProducts; ///< The first is the default.
    Ref<Product> currentProductType;
    float maxCargo = 0;           ///< Cargo units.
    float maxCargoWeight = 0;     ///< The cargo's weight when the vehicle counts as full.
    float maxTemplateWeight = -1; ///< Kilograms that a full load adds; -1 stands for `maxCargoWeight`.
    float cargoWeightMultiplier = 1;
    float maxFillRatio = 1; ///< The share of `maxCargo` that may be used.
    float unloadingSpeed = 1;
    float maxUnloadingSpeed = 1;
    float minTireFriction = 0.65f; ///< With a full load.
    float startMass = -1;          ///< Empty; -1 stands for the body's own.
    Ref<Transform> CoM, CoMWithFullCargo;
    Ref<AudioSource> cargoSource;
    Ref<MeshMixer> cargoMesh;
    Ref<ParticleSystem> unloadingParticleSystem;
    Ref<Animator> anim;

    OrderedMap<int, float> productLocations; ///< How much of the cargo came from each building.
    float fillPercentage = 0;                ///< By volume, in 0..1.
    float cargoWeight = 0;                   ///< Of one unit.
    float maxTireFriction = 0;
    float startParticleSize = 0;
    float particlesStartEmmisionRate = 0;
    bool unloading = false;

    float cargo() const { return _cargo; }
    /// A full vehicle refuses more, and says so on "CargoVehicleIsFull".
    void SetCargo(float amount);
    /// Only to one of `availableProducts`, and only when as good as empty.
    bool ChangeCurrentProduct(Ref<Product> product);

    float ReceiveLoad(float load, Ref<Product> prod, int building) override;
    /// As the default product.
    virtual float ReceiveLoad(float load);
    virtual void WeightChange();
    virtual void StartUnloadingCargo();
    virtual void StopUnloadingCargo();

    void SetUp() override;
    void LoadVariables(const Variables& variables) override;
    Variables SaveVariables() override;
    /// By weight, in 0..1.
    float GetCargoPercentage() override;

protected:
    void OnStart() override;

private:
    void ApplyWeightDefaults();
    bool HasRoom() const;
    void ApplyLoadToBody();
    float Add(float load);

    float _cargo = 0;
};

} // namespace bw
