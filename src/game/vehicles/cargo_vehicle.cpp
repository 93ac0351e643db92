/*
 * Keeps a vehicle's mass, balance and grip in step with the cargo it carries. Every change of the
 * amount runs through `SetCargo`, which limits it, updates the body and the controller and then
 * raises the events; the loading calls settle the product first and report what really went in.
 * `SetUp` has to come before any loading, since it fetches the body and notes the unloaded grip. A
 * saved amount is restored through the same loading path.
 */
#include "game/vehicles/cargo_vehicle.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/particle_system.h"
#include "game/construction/catalogue/product.h"
#include "game/construction/catalogue/vehicle_object.h"
#include "game/ground/materials/mesh_mixer.h"
#include "game/hud/notifications/ql_notifications2.h"
#include "game/session/events/named_events.h"
#include "game/vehicles/cargo_load.h"
#include "game/vehicles/driving/vehicle_controller.h"

namespace bw {

namespace {

/// A vehicle filled no further than this may change its product.
constexpr float kAsGoodAsEmpty = 0.01f;
constexpr float kNoStartMass = 1; ///< Kilograms below which the empty mass is still to be taken from the body.

} // namespace

void CargoVehicle::ApplyWeightDefaults() {
    if (maxTemplateWeight == -1) maxTemplateWeight = maxCargoWeight;
    // The body's mass stands for the empty vehicle only until cargo is added to it, so this must
    // run before the first `SetMass`. Once the value is filled in, further calls leave it alone.
    if (startMass < kNoStartMass && _rigidbody) startMass = _rigidbody->mass();
}

bool CargoVehicle::HasRoom() const {
    // The carried weight is read back from the body: 6600 kg on a start mass of 5000 means 1600
    // carried. Weight, units and fill share must each be below their limit.
    const float carried = _rigidbody ? _rigidbody->mass() - startMass : 0;
    return maxCargoWeight > carried && _cargo < maxCargo && fillPercentage < maxFillRatio;
}

void CargoVehicle::SetCargo(float amount) {
    if (amount == _cargo) return;
    // Unloading always works; loading only while there is room.
    if (amount > _cargo && !HasRoom()) {
        Named::CargoVehicleIsFull.Run(vehicleObject);
        return;
    }
    ApplyWeightDefaults();
    // `HasRoom` judged the load before this change, so the new amount can still be too large and
    // is cut here: with room for 10, going from 9 to 12 stores 10.
    _cargo = Clamp(amount, 0, maxCargo * maxFillRatio);
    // The share is of `maxCargo`, not of the usable part: with a `maxFillRatio` of 0.8 a full
    // vehicle stands at 0.8. The body and the grip below both use it, so it is set first.
    fillPercentage = Clamp01(DivideOrZero(_cargo, maxCargo));
    ApplyLoadToBody();
    WeightChange();
    if (controller)
        controller->tireFriction = CargoLoad::TireFriction(maxTireFriction, minTireFriction, fillPercentage);
    Named::ChangedCargoQuantity.Run(*this, GetCargoPercentage());
    // Only a vehicle that nobody is driving reports that it has run empty, and only if it has a
    // product to name.
    if (_cargo == 0 && !IsDriven() && currentProductType)
        QLNotifications2::Instance().SendNotification(
            NotificationTypes::NO_PRODUCT_IN_NOT_CURRENT_VEHICLE,
            {vehicleObject ? vehicleObject->vehicleName : std::string{}, currentProductType->name});
}

void CargoVehicle::ApplyLoadToBody() {
    if (!_rigidbody) return;
    const CargoLoad::Weights weights{startMass, maxTemplateWeight, maxCargoWeight, cargoWeightMultiplier};
    _rigidbody->SetMass(CargoLoad::Mass(weights, _cargo, cargoWeight));
    if (CoM && CoMWithFullCargo) {
        // Both markers are blended in world space, and the result is then converted to the
        // vehicle's own space for the body.
        const Vec3 centre = Lerp(CoM->position(), CoMWithFullCargo->position(), fillPercentage);
        _rigidbody->SetCenterOfMass(transform().InverseTransformPoint(centre));
    }
}

float CargoVehicle::GetCargoPercentage() { return Clamp01(DivideOrZero(_cargo * cargoWeight, maxCargoWeight)); }

bool CargoVehicle::ChangeCurrentProduct(Ref<Product> product) {
    if (product == currentProductType || !Contains(availableProducts, product) || fillPercentage > kAsGoodAsEmpty)
        return false;
    // Drops the remainder of up to 1% while the old product is still set, so the notice that
    // `SetCargo` may send names the product that ran out.
    SetCargo(0);
    productLocations.clear();
    currentProductType = product;
    cargoWeight = product->productWeightPerUnit;
    return true;
}

float CargoVehicle::Add(float load) {
    const float before = _cargo;
    SetCargo(_cargo + load);
    // The difference is what was accepted: adding 5 at 9 of 10 returns 1, and a refused load
    // returns 0.
    return _cargo - before;
}

float CargoVehicle::ReceiveLoad(float load) {
    if (!availableProducts.empty() && currentProductType != availableProducts.front())
        ChangeCurrentProduct(availableProducts.front());
    return Add(load);
}

float CargoVehicle::ReceiveLoad(float load, Ref<Product> prod, int building) {
    // A product that the vehicle can't switch to is turned away whole, and the 0 tells the caller
    // that nothing was taken.
    if (prod != currentProductType && !ChangeCurrentProduct(prod)) return 0;
    const float taken = Add(load);
    // Books the accepted amount, not the offered one; -1 means a load with no building to credit.
    if (building != -1) productLocations[building] += taken;
    return taken;
}

void CargoVehicle::WeightChange() {
    // A body at rest may be asleep in the physics; waking it lets it settle under its new mass.
    if (_rigidbody) _rigidbody->WakeUp();
}

void CargoVehicle::StartUnloadingCargo() {
    if (cargoSource) cargoSource->Play();
}

void CargoVehicle::StopUnloadingCargo() {
    if (cargoSource) cargoSource->Stop();
}

void CargoVehicle::SetUp() {
    Vehicle::SetUp();
    _rigidbody = Get<Rigidbody>();
    ApplyWeightDefaults();
    productLocations.clear();
    if (currentProductType) cargoWeight = currentProductType->productWeightPerUnit;
    if (!anim) anim = GetInChildren<Animator>();
    fillPercentage = Clamp01(DivideOrZero(_cargo, maxCargo));
    // The mesh is measured against the usable part: a fill of 0.4 with a ratio of 0.8 shows half.
    if (cargoMesh) cargoMesh->quantity = DivideOrZero(fillPercentage, maxFillRatio);
    if (unloadingParticleSystem) startParticleSize = unloadingParticleSystem->startSize;
    // The controller's own grip is taken as the unloaded value, which must happen before
    // `SetCargo` overwrites it.
    if (controller) maxTireFriction = controller->tireFriction;
}

void CargoVehicle::OnStart() {
    Vehicle::OnStart();
    ApplyWeightDefaults();
}

CargoVehicle::Variables CargoVehicle::SaveVariables() {
    return {{"cargo", CargoLoad::FormatNumber(_cargo)}, {"products", CargoLoad::FormatLocations(productLocations)}};
}

void CargoVehicle::LoadVariables(const Variables& variables) {
    ApplyWeightDefaults();
    const std::optional<float> saved = CargoLoad::ParseNumber(variables.Get("cargo"));
    if (!saved) return;
    // The load comes back as the default product.
    ReceiveLoad(*saved);
    // Comes after the load, because a change of product in `ReceiveLoad` clears this map.
    productLocations = CargoLoad::ParseLocations(variables.Get("products"));
}

} // namespace bw
