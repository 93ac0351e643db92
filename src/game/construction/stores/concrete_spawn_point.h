#pragma once

#include "game/vehicles/places/spawn_point.h"

namespace bw {

class ConcreteMixer;
class ParticleSystem;
class UICementDistributor;

/// The loading bay of a concrete plant. Bought concrete stays in the company's stock; a mixer that stands in the bay
/// takes it from there while the player holds the HUD's pour switch on.
class ConcreteSpawnPoint : public StoreSpawnPoint {
public:
    Ref<Object> particles; ///< Shown while concrete runs.
    Ref<ParticleSystem> partSys;
    Ref<ConcreteMixer> concreteMixer;
    float dropSpeed = 1000; ///< Litres a second.
    Ref<UICementDistributor> flowIcon;
    float slowingDownForce = 0.5f; ///< Metres a second taken off a mixer that comes in too fast.

    bool oneM = true;         ///< The pour may still say, once in this visit, that there is no concrete to buy.
    bool cantInfoStop = true; ///< While false, the next stop of the pour says that concrete must be bought.
    bool isPouring = false;

    /// The switch has been turned on.
    void AddCement();
    /// The switch has been turned off.
    void StopAddingCement();
    /// Concrete never lies about as pieces: it stays stock until a drum takes it.
    Ref<Object> SpawnProduct(const ProductData& productData, bool showNotification) override;
    Routine DisableConcrete(int seconds);

private:
    void OnCreate() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    Routine Welcome(Ref<Collider> other);
    Routine Pour();
    /// The stock that the bay sells, or none.
    std::shared_ptr<ProductData> Stock() const;
    void SwitchOff();
    void StopEffect();
    Ref<UICementDistributor> Switch();
};

} // namespace bw
