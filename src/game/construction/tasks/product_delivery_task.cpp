#include "game/construction/tasks/product_delivery_task.h"

#include "game/construction/building/building.h"
#include "game/construction/catalogue/construction_task.h"
#include "game/construction/sites/quest_area.h"
#include "game/construction/tasks/mono_task.h"
#include "engine/physics/collider.h"
#include "engine/scene/find.h"
#include "game/machines/cargo/cargo_container.h"
#include "game/machines/loose/dragable_product.h"
#include "game/session/game_controller.h"

#include <numeric>

// Counting: what comes into the zone, what leaves it, and what a restore finds there.
namespace bw {

namespace {

/// A contract's pieces keep their site's mark wherever they go, or they could never count again.
bool NamesContractSite(Ref<PlotObject> plot) {
    const Ref<GameController> session = GameController::Instance();
    if (!plot || !session) return false;
    return std::ranges::any_of(session->questAreaList,
                               [&](Ref<QuestArea> site) { return site && site->plotObj == plot; });
}

int Sum(const std::vector<int>& amounts) { return std::accumulate(amounts.begin(), amounts.end(), 0); }

} // namespace

void ProductDeliveryTask::OnCreate() { SetUp(); }

void ProductDeliveryTask::SetUp() {
    if (started_) return;
    started_ = true;
    if (const Ref<BoxCollider> box = Get<BoxCollider>()) box->SetTrigger(true);
    FindTaskAsset();
}

void ProductDeliveryTask::FindTaskAsset() {
    FindOwners();
    if (!taskAsset && monotask) taskAsset = monotask->taskAsset.As<ConstructionDeliveryTask>();
}

void ProductDeliveryTask::Init() {
    SetUp();
    BuildingTask::Init();
    // A zone made before its slot was in place learns its asset now.
    FindTaskAsset();
    CheckForProducts();
    JobProgress(GetProgress());
}

float ProductDeliveryTask::GetProgress() const {
    const int required = Sum(requiredAmount);
    if (products.empty() || required == 0) return 0;
    return float(Sum(deliveredAmount)) / float(required);
}

Ref<PlotObject> ProductDeliveryTask::SitePlot() const { return build && build->area ? build->area->plotObj : nullptr; }

bool ProductDeliveryTask::IsContract() const { return build && build->area && build->area.As<QuestArea>(); }

bool ProductDeliveryTask::BelongsHere(const DragableProduct& piece) const {
    // Pieces of no site go anywhere; a site's own go only to it.
    return !piece.plotObj || piece.plotObj == SitePlot();
}

void ProductDeliveryTask::OnTriggerEnter(Collider& other) {
    // Each collider is taken once, so the stay callback only brings in those that a bed or forks have given back.
    const Ref<DragableProduct> piece = inside_.Enter(other);
    if (!piece || !BelongsHere(*piece)) return;
    AddUnique(allProducts, piece);
    // A piece bought for the zone counts already, as it appears inside.
    if (Contains(setOfProducts, piece)) return;
    if (Needs(GetProductIndex(piece->product))) StartRoutine(AddingRoutine(piece));
    else AddUnique(notWantedProducts, piece);
}

namespace {

/// A piece in a bed that is not open counts only once the bed opens.
bool InClosedBed(const DragableProduct& piece) {
    const Vec3 middle = piece.transform().TransformPoint({0, 0.1f, 0}); // Its pivot lies on the floor.
    for (const Ref<CargoContainer> bed : FindAll<CargoContainer>())
        if (!bed->isOpen && bed->cargoTrigger && bed->cargoTrigger->bounds().Contains(middle)) return true;
    return false;
}

} // namespace

Routine ProductDeliveryTask::AddingRoutine(Ref<DragableProduct> piece) {
    // One wait for each piece, however many of its colliders come in.
    if (!pendingProducts_.Add(piece)) co_return;
    // A restore puts the pieces back before the vehicles, all in one tick: whether a piece lies in a closed bed shows
    // a tick later.
    if (const Ref<GameController> session = GameController::Instance(); session && !session->isAllDataLoaded)
        for (int tick = 0; tick < 2; ++tick) co_await EndOfFrame();
    // A piece counts once it is let go of. Leaving the zone takes it off the list, and so ends the wait.
    while (piece && pendingProducts_.Contains(piece)) {
        if (!piece->rc && !piece->connectedVehicle && !InClosedBed(*piece)) {
            pendingProducts_.Remove(piece);
            AddProduct(piece);
            co_return;
        }
        co_await EndOfFrame();
    }
}

void ProductDeliveryTask::AddProduct(Ref<DragableProduct> piece) {
    if (!piece || !BelongsHere(*piece)) return;
    AddUnique(allProducts, piece);
    const int index = GetProductIndex(piece->product);
    if (!Needs(index)) {
        AddUnique(notWantedProducts, piece);
        return;
    }
    if (piece->used || Contains(setOfProducts, piece)) return;
    // A contract counts only the materials that it supplied, which bear its mark.
    if (IsContract() && !piece->plotObj) return;
    CountPiece(*piece, index);
}

void ProductDeliveryTask::CountPiece(DragableProduct& piece, int index) {
    piece.used = true;
    setOfProducts.push_back(piece);
    ++deliveredAmount[index];
    ReportProgress(piece.product);
}

void ProductDeliveryTask::ReportProgress(Ref<Product> product) {
    if (build) build->DeliveryProgress(taskAsset, product, GetProgress());
}

void ProductDeliveryTask::OnTriggerExit(Collider& other) {
    if (const Ref<DragableProduct> piece = inside_.Exit(other)) Leave(*piece);
}

void ProductDeliveryTask::Leave(DragableProduct& piece) {
    pendingProducts_.Remove(piece);
    if (!NamesContractSite(piece.plotObj)) piece.plotObj = nullptr;
    const bool counted = Contains(setOfProducts, Ref(piece));
    if (!(finished && counted)) RemoveFirst(allProducts, Ref(piece));
    // It is unwanted no longer, or a skip would send a piece lying elsewhere to the warehouse.
    RemoveFirst(notWantedProducts, Ref(piece));
    const int index = GetProductIndex(piece.product);
    if (!HasIndex(deliveredAmount, index) || finished || !counted) return;
    piece.used = false;
    RemoveFirst(setOfProducts, Ref(piece));
    deliveredAmount[index] = std::max(0, deliveredAmount[index] - 1);
    ReportProgress(piece.product);
}

void ProductDeliveryTask::CheckForProducts() {
    const Ref<GameController> session = GameController::Instance();
    const Ref<BoxCollider> box = ZoneBox();
    if (!session || !box) return;
    for (const Ref<Collider> collider : session->OverlapBox(box->transform().position(), box)) {
        const Ref<DragableProduct> piece = collider ? collider->GetInParents<DragableProduct>() : nullptr;
        if (piece && !piece->connectedVehicle) StartRoutine(AddingRoutine(piece));
    }
    // A restored site's pieces count wherever they lie, as they did when it was saved.
    if (!build || !build->area || !build->loading || build->loaded) return;
    session->UpdateProfilesProductData();
    const Ref<PlotObject> plot = SitePlot();
    for (const Ref<DragableProduct> piece : RefList<DragableProduct>(session->productsList))
        if (piece && plot && piece->plotObj == plot) AddProduct(piece);
}

Ref<BoxCollider> ProductDeliveryTask::ZoneBox() const {
    if (const Ref<BoxCollider> own = Get<BoxCollider>()) return own;
    return GetInChildren<BoxCollider>(Inactive::Include);
}

void ProductDeliveryTask::Clear() {
    std::ranges::fill(deliveredAmount, 0);
    allProducts.clear();
    notWantedProducts.clear();
    setOfProducts.clear();
}

void ProductDeliveryTask::Finish(bool skipped) {
    const Ref<GameController> session = GameController::Instance();
    if (skipped && build && session)
        for (const Ref<DragableProduct> piece : build->GetUnwantedProductsList())
            if (piece) session->AddProductToWarehouse(*piece);
    finished = true;
    const Ref<PlotObject> plot = SitePlot();
    for (const Ref<DragableProduct> piece : setOfProducts)
        if (piece) piece->plotObj = plot;
    BuildingTask::Finish(skipped);
}

void ProductDeliveryTask::OnDisable() {
    // A finished building has used its materials up.
    if (!build || !build->finished) return;
    for (const Ref<DragableProduct> piece : RefList<DragableProduct>(setOfProducts)) {
        if (!piece) continue;
        RemoveFirst(allProducts, piece);
        piece->object().Destroy();
    }
    setOfProducts.clear();
}

} // namespace bw
