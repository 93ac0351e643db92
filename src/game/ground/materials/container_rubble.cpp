#include "game/ground/materials/container_rubble.h"

#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "game/construction/catalogue/product.h"
#include "game/ground/materials/mesh_mixer.h"
#include "game/vehicles/cargo_load.h"

namespace bw {
namespace {

constexpr double kAsGoodAsEmpty = 0.01; ///< A container filled no further may change its product.
constexpr float kDepenetration = 1;     ///< Metres a second: a skip pushed out of the ground must not leap.
constexpr float kRescueHeight = 58;     ///< Metres: above the town, from where it falls back onto the ground.

} // namespace

void ContainerRubble::OnStart() {
    if (const Ref<Rigidbody> body = Get<Rigidbody>()) body->maxDepenetrationVelocity = kDepenetration;
}

void ContainerRubble::OnTriggerEnter(Collider& other) {
    if (other.object().tag != "Killzone") return;
    const Vec3 at = transform().position();
    transform().SetPosition({at.x, kRescueHeight, at.z});
}

bool ContainerRubble::ChangeCurrentProduct(Ref<Product> product) {
    if (product == currentProductType || !Contains(availableProducts, product) ||
        double(fillPercentage) > kAsGoodAsEmpty)
        return false;
    cargo = 0;
    productLocations.clear();
    currentProductType = product;
    cargoWeight = product->productWeightPerUnit;
    return true;
}

float ContainerRubble::ReceiveLoad(float load, Ref<Product> product, int building) {
    if (product != currentProductType && !ChangeCurrentProduct(product)) return 0;
    // A skip is never too full to take more: the site's dirt must go somewhere.
    cargo += load;
    if (building != -1) productLocations[building] += load;
    SetUp();
    return load;
}

float ContainerRubble::ReceiveLoad(float load) {
    if (!availableProducts.empty() && currentProductType != availableProducts.front())
        ChangeCurrentProduct(availableProducts.front());
    cargo += load;
    return load;
}

void ContainerRubble::SetUp() {
    if (currentProductType) cargoWeight = currentProductType->productWeightPerUnit;
    fillPercentage = Clamp01(DivideOrZero(cargo, maxCargo));
    // Past full it still looks full.
    if (cargoMesh) cargoMesh->quantity = DivideOrZero(fillPercentage, maxFillRatio);
}

void ContainerRubble::StartUnloadingCargo() {
    if (cargoSource) cargoSource->Play();
}

void ContainerRubble::StopUnloadingCargo() {
    if (cargoSource) cargoSource->Stop();
}

ContainerRubble::Variables ContainerRubble::SaveVariables() const {
    return {{"cargo", CargoLoad::FormatNumber(cargo)}, {"products", CargoLoad::FormatLocations(productLocations)}};
}

void ContainerRubble::LoadVariables(const Variables& variables) {
    const std::optional<float> saved = CargoLoad::ParseNumber(variables.Get("cargo"));
    if (!saved) return;
    ReceiveLoad(*saved);
    productLocations = CargoLoad::ParseLocations(variables.Get("products"));
}

} // namespace bw
