#include "game/construction/tasks/product_delivery_task.h"

#include "engine/physics/physics.h"
#include "game/construction/building/building.h"
#include "game/construction/catalogue/product.h"
#include "game/machines/loose/dragable_product.h"
#include "game/session/events/events_manager.h"
#include "game/session/game_controller.h"

#include <numeric>

// Bought pieces: the grid of places over the zone, putting pieces there, and using them up.
namespace bw {

namespace {

constexpr float kSpawnFadeSeconds = 1; ///< The screen fades out and in around a frame-stepped delivery.
constexpr float kSpawnAfterFadeSeconds = 0.9f;
constexpr float kRowOffsetShare = 3.0f / 8; ///< The first row lies so much of the zone's width left of its centre.
constexpr float kPassRaise = 1;             ///< Metres by which each pass lifts the places over what stands there.
constexpr int kSpawnPasses = 10;            ///< Passes before a place counts as not to be found.

/// The lying size of one piece of the product; 0 when it has no pieces.
float PieceRadius(const Product& product) {
    const Template piece = product.GetTemplate();
    if (!piece) return 0;
    const Ref<DragableObject> prototype = piece.Prototype().GetInChildren<DragableObject>(Inactive::Include);
    return prototype ? prototype->GetPackingSizeY() : 0;
}

bool IsTaken(Vec3 place, float radius) {
    const Ref<GameController> session = GameController::Instance();
    const LayerMask mask = session ? session->vehiclesMask : Physics::kDefaultMask;
    return !Physics::OverlapSphere(place, radius, mask, Triggers::Ignore).empty();
}

} // namespace

void ProductDeliveryTask::SetSpawnpoints() {
    setOfSpawnPoints.clear();
    const Ref<BoxCollider> box = ZoneBox();
    const int total = std::accumulate(requiredAmount.begin(), requiredAmount.end(), 0);
    if (!box || total <= 0) return;
    const float width = box->size().x, length = box->size().z;
    const Vec3 centre = box->center();
    float step = length / float(total);
    float offset = -length / 2 + step / 2; // Along the zone, from its centre.
    Vec3 place = transform().TransformPoint({centre.x - kRowOffsetShare * width, centre.y, centre.z + offset});
    const Vec3 forward = transform().forward(), right = transform().right();
    // Two rows: up the zone, then across and back down it.
    for (int i = 0; i < 2 * total; ++i) {
        setOfSpawnPoints.push_back(place);
        place += forward * step;
        offset += step;
        if (std::abs(offset) > length / 2) {
            place += right * (width / 2) - forward * step;
            offset -= step;
            step = -step;
        }
    }
}

struct ProductDeliveryTask::SpawnOrder {
    Ref<Product> product;
    int index = -1;
    int amount = 0;
    int placed = 0;
    float radius = 0;

    bool Done() const { return placed >= amount; }
    void SendRestToWarehouse() {
        if (const Ref<GameController> session = GameController::Instance(); session && product && !Done())
            session->AddProductToWarehouse(*product, amount - placed);
        placed = amount;
    }
};

ProductDeliveryTask::SpawnOrder ProductDeliveryTask::MakeOrder(Ref<Product> product, int amount) const {
    return {product, GetProductIndex(product), amount, 0, product ? PieceRadius(*product) : 0};
}

bool ProductDeliveryTask::StartPass(SpawnOrder& order, int pass) {
    // Nowhere to put them, or no room even high above the zone: they wait in the warehouse.
    if (pass >= kSpawnPasses || setOfSpawnPoints.empty() || !order.product || !order.product->GetTemplate())
        order.SendRestToWarehouse();
    return !order.Done();
}

bool ProductDeliveryTask::FillPlace(SpawnOrder& order, Vec3 place, int pass) {
    if (order.Done()) return false;
    if (!Needs(order.index)) {
        order.SendRestToWarehouse();
        return false;
    }
    const Vec3 raised = place + kUp * (kPassRaise * float(pass));
    if (IsTaken(raised, order.radius)) return false;
    const Template recipe = order.product->GetTemplate();
    const Quat rotation = transform().rotation() * recipe.Prototype().transform().localRotation();
    Object& made = recipe.Instantiate(Pose{raised, rotation});
    ++order.placed;
    const Ref<DragableProduct> piece = made.GetInChildren<DragableProduct>(Inactive::Include);
    if (!piece) return true;
    // A contract's pieces bear its mark, or a restore would not count them.
    if (IsContract()) piece->plotObj = SitePlot();
    setOfProducts.push_back(piece);
    AddUnique(allProducts, piece);
    ++deliveredAmount[order.index];
    ReportProgress(order.product);
    return true;
}

void ProductDeliveryTask::SpawnObjects(Ref<Product> product, int amount) {
    if (amount < 1) return;
    SpawnOrder order = MakeOrder(product, amount);
    for (int pass = 0; StartPass(order, pass); ++pass)
        for (const Vec3 place : std::vector<Vec3>(setOfSpawnPoints)) FillPlace(order, place, pass);
}

Routine ProductDeliveryTask::SpawnProducts(Ref<Product> product, int amount) {
    if (amount < 1) co_return;
    EventsManager::FadeOutInScreen(kSpawnFadeSeconds);
    co_await Seconds(kSpawnAfterFadeSeconds);
    SpawnOrder order = MakeOrder(product, amount);
    for (int pass = 0; StartPass(order, pass); ++pass) {
        for (const Vec3 place : std::vector<Vec3>(setOfSpawnPoints))
            if (FillPlace(order, place, pass)) co_await NextFrame();
        co_await NextFrame();
    }
}

Vec3 ProductDeliveryTask::GetSpawnPoint(Ref<Product> product) const {
    return product ? FindFreePoint(PieceRadius(*product)) : Vec3{};
}

Vec3 ProductDeliveryTask::GetSpawnPoint(const DragableProduct& piece) const {
    return FindFreePoint(piece.GetPackingSizeY());
}

Vec3 ProductDeliveryTask::FindFreePoint(float radius) const {
    for (int pass = 0; pass < kSpawnPasses; ++pass)
        for (const Vec3 place : setOfSpawnPoints) {
            const Vec3 raised = place + kUp * (kPassRaise * float(pass));
            if (!IsTaken(raised, radius)) return raised;
        }
    return {};
}

void ProductDeliveryTask::DestroyProduct(Ref<Product> product, int amount) {
    for (int taken = 0; taken < amount; ++taken) {
        const auto found = std::ranges::find_if(
            setOfProducts, [&](Ref<DragableProduct> piece) { return piece && piece->product == product; });
        if (found == setOfProducts.end()) break;
        const Ref<DragableProduct> piece = *found;
        setOfProducts.erase(found);
        RemoveFirst(allProducts, piece);
        piece->Disconnect();
        piece->object().Destroy();
    }
    inside_.DropStale();
}

} // namespace bw
