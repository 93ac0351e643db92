/*
 * Runs the building step in which delivered pieces fill slots until the finished roof takes their
 * place. `OnCreate` collects the slots and zeroes the delivered counts, and `DeliverProduct`
 * raises a count, which `RaportProgress` turns into a share for the base class. `Finish` starts a
 * routine that waits for vehicles to leave before it swaps the pieces for the roof.
 * `requiredProducts` and `deliveredProductsAmounts` run in parallel, index by index, so a change
 * to the order of one must be made to the other. `LoadVariables` restores the counts from a record
 * and needs them sized first.
 */
#include "game/construction/tasks/roof_building.h"

#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "game/construction/building/building.h"
#include "game/construction/tasks/building_bricks_trigger.h"
#include "game/hud/notifications/ql_notifications2.h"
#include "game/machines/loose/dragable_product.h"
#include "game/machines/loose/joint_connector.h"
#include "game/session/records/plot_data.h"
#include "game/vehicles/vehicle.h"

#include <cmath>
#include <numeric>

namespace bw {
namespace {

constexpr float kSettleSeconds = 1; ///< Between the last vehicle leaving and the roof standing.

void EnableColliders(const Component& root, bool enable) {
    for (const Ref<Collider>& collider : root.GetAllInChildren<Collider>()) collider->SetEnabled(enable);
}

void HideRenderers(const Component& root) {
    for (const Ref<MeshRenderer>& renderer : root.GetAllInChildren<MeshRenderer>()) renderer->SetEnabled(false);
}

// Null entries are skipped, so a gap in the list does no harm.
void ShowAll(const RefList<Object>& objects, bool shown) {
    for (const Ref<Object>& shape : objects)
        if (shape) shape->SetActive(shown);
}

} // namespace

void RoofBuilding::OnCreate() {
    productTriggers = GetAllInChildren<BuildingBricksTrigger>();
    // The slots and the finished roof appear with the step; until then only the building below shows.
    if (!inited) {
        HideRenderers(*this);
        if (!loaded)
            for (const Ref<BuildingBricksTrigger>& slot : productTriggers) slot->object().SetActive(false);
    }
    FindOwners();
    // One zero for each required product. `LoadVariables` copies no more counts than this list
    // holds and this line clears it, so a restore has to come after it.
    deliveredProductsAmounts.assign(requiredProducts.size(), 0);
    ShowAll(completeRoof, false);
    // The step's colliders stay off until `Init` turns them on.
    EnableColliders(*this, false);
}

void RoofBuilding::Init() {
    BuildingTask::Init();
    EnableColliders(*this, true);
    HideRenderers(*this);
    if (build)
        for (const RequiredProducts& required : requiredProducts)
            build->ShowProducts(required.product, required.amount);
    TriggersSetActive(true);
    ShowMeshes();
}

int RoofBuilding::RequiredTotal() const {
    return std::accumulate(requiredProducts.begin(), requiredProducts.end(), 0,
                           [](int sum, const RequiredProducts& required) { return sum + required.amount; });
}

// Picks slots at a fixed stride and then fills gaps from the front if the stride chose too few.
// With 5 slots and 4 pieces the stride is 2: slots 0, 2 and 4 go on, and the second loop adds slot
// 1. With fewer slots than pieces the stride is 1 and they all go on.
void RoofBuilding::TriggersSetActive(bool status) const {
    const int slots = Count(productTriggers);
    const int total = RequiredTotal();
    // The division is done in float so that `ceil` can round up: 10 slots for 4 pieces give 2.5
    // and a stride of 3, hence slots 0, 3, 6 and 9. Integer division would give 2 and switch on
    // five. The outer `max` keeps the stride at 1 when there are no slots, as the modulo below
    // cannot take 0.
    const int stride = total > 0 ? std::max(1, int(std::ceil(float(slots) / float(total)))) : 1;
    int used = 0;
    for (int i = 0; i < slots; ++i) {
        const bool on = status && i % stride == 0;
        productTriggers[std::size_t(i)]->object().SetActive(on);
        // Counts the stride's slots whatever `status` is. When switching off, the first loop has
        // already turned all slots off, so the second finds nothing to change.
        if (i % stride == 0) ++used;
    }
    // Where the stride leaves too few, the gaps from the front fill up.
    if (used >= total || slots == 0) return;
    for (int i = 0; i < slots && used + 1 <= total; ++i) {
        Object& slot = productTriggers[std::size_t(i)]->object();
        if (slot.activeSelf() == status) continue;
        slot.SetActive(status);
        ++used;
    }
}

// Lists one entry per undelivered piece, grouped in the order of `requiredProducts`. With 3 and 2
// required and 1 and 0 delivered, the result is the first product twice, then the second twice. A
// product delivered in full or beyond adds nothing.
RefList<Product> RoofBuilding::MissingPieces() const {
    RefList<Product> missing;
    for (std::size_t j = 0; j < requiredProducts.size(); ++j) {
        const int delivered = j < deliveredProductsAmounts.size() ? deliveredProductsAmounts[j] : 0;
        for (int unit = delivered; unit < requiredProducts[j].amount; ++unit)
            missing.push_back(requiredProducts[j].product);
    }
    return missing;
}

void RoofBuilding::ShowMeshFor(BuildingBricksTrigger& asked) const {
    // The missing pieces are dealt out to the slots in use in order, so each slot stands for one of them.
    const RefList<Product> missing = MissingPieces();
    std::size_t next = 0;
    for (const Ref<BuildingBricksTrigger>& slot : productTriggers) {
        if (!slot->enabled() || !slot->object().activeInHierarchy()) continue;
        if (next == missing.size()) return;
        // The piece is used up even when the slot is not the one asked for; otherwise later slots
        // would be given the wrong product.
        const Ref<Product>& piece = missing[next++];
        if (slot.get() != &asked) continue;
        asked.ChangeModel(piece);
        asked.state = BuildingBricksTrigger::State::Active;
        return;
    }
}

void RoofBuilding::ShowMeshes() const {
    const RefList<Product> missing = MissingPieces();
    std::size_t next = 0;
    for (const Ref<BuildingBricksTrigger>& slot : productTriggers) {
        if (!slot->enabled()) continue;
        if (next == missing.size()) return;
        slot->state = BuildingBricksTrigger::State::Active;
        slot->ChangeModel(missing[next++]);
    }
}

bool RoofBuilding::DeliverProduct(DragableProduct& piece) {
    const auto entry = std::ranges::find_if(
        requiredProducts, [&](const RequiredProducts& required) { return required.product == piece.product; });
    if (entry == requiredProducts.end()) return false;
    const std::size_t j = std::size_t(entry - requiredProducts.begin());
    // Grows the counts if they are shorter than the requirements, so the index below stays in
    // range.
    if (j >= deliveredProductsAmounts.size()) deliveredProductsAmounts.resize(j + 1, 0);
    deliveredProductsAmounts[j] += 1;
    products_.Add(piece);
    RaportProgress();
    // At most one slot is filled per piece, the first that is `Ready`. The delivery has been
    // counted by then, so it stands even if no slot is in that state.
    for (const Ref<BuildingBricksTrigger>& slot : productTriggers)
        if (slot->state == BuildingBricksTrigger::State::Ready) {
            slot->SnappAndDisable();
            break;
        }
    return true;
}

void RoofBuilding::RaportProgress() {
    if (finished) return;
    const int total = RequiredTotal();
    const int delivered = std::accumulate(deliveredProductsAmounts.begin(), deliveredProductsAmounts.end(), 0);
    // With 3 of 8 pieces delivered this reports 0.375. A roof that requires nothing reports 1,
    // which also avoids dividing by zero.
    JobProgress(total > 0 ? float(delivered) / float(total) : 1.0f);
}

void RoofBuilding::Finish(bool skipped) {
    if (finished) return;
    // Set before the base call, so that a second `Finish` or a progress report arriving from here
    // on returns at once.
    finished = true;
    BuildingTask::Finish(skipped);
    StartRoutine("Finish", FinishRoutine());
}

Routine RoofBuilding::FinishRoutine() {
    // A list taken once, before any wait. Pieces can disappear while the routine is suspended,
    // which is why each is tested again before it is destroyed.
    const RefList<DragableProduct> pieces = products_.Alive();
    // Pieces are let go of first, so none is still attached when it is destroyed below.
    for (const Ref<DragableProduct>& piece : pieces)
        if (piece && piece->rc) piece->rc->DisconnectAll();
    vehicles_.DropStaleOrMoved();
    if (!vehicles_.empty()) {
        QLNotifications2::Instance().SendNotification(NotificationTypes::MOVE_VEHICLES);
        // A vehicle that is sold or switched off on the roof sends no exit.
        while (!vehicles_.empty()) {
            co_await EndOfFrame();
            vehicles_.DropStaleOrMoved();
        }
    }
    if (build && build->loaded) co_await Seconds(kSettleSeconds);
    for (const Ref<DragableProduct>& piece : pieces)
        if (piece) {
            products_.Remove(piece);
            piece->object().Destroy();
        }
    // The pieces have become the roof: their pallets on the slots would stick out through it.
    TriggersSetActive(false);
    ShowAll(completeRoof, true);
}

void RoofBuilding::ResetTask(Ref<Building> /*building*/) { ShowAll(completeRoof, false); }

void RoofBuilding::Preview() { ShowAll(completeRoof, true); }

void RoofBuilding::LoadVariables(const PlotData& record) {
    const std::vector<int>& saved = record.productsDeliveredToRoof;
    // The shorter length wins, so a record with more or fewer kinds than the roof now requires is
    // not read or written past its end.
    const std::size_t kinds = std::min(saved.size(), deliveredProductsAmounts.size());
    std::copy_n(saved.begin(), kinds, deliveredProductsAmounts.begin());
    const int sum = std::accumulate(saved.begin(), saved.begin() + std::ptrdiff_t(kinds), 0);
    // The loop below uses `sum` as a slot index limit, so a total above the number of slots places
    // no models, though the counts are still restored.
    if (sum > 0 && sum <= Count(productTriggers)) {
        // Slot by slot from the first, each kind's delivered pieces in turn.
        std::size_t kind = 0;
        int placed = 0;
        // Moves on to the next kind that still has pieces to place. With saved counts 2, 0, 1 the
        // first two slots take kind 0, then kind 1 is passed over and the third slot takes kind 2.
        auto passEmpty = [&] {
            while (kind < kinds && deliveredProductsAmounts[kind] <= placed) {
                ++kind;
                placed = 0;
            }
        };
        passEmpty();
        for (int i = 0; i < sum && kind < kinds; ++i) {
            BuildingBricksTrigger& slot = *productTriggers[std::size_t(i)];
            slot.Init();
            if (!slot.enabled()) continue;
            slot.ChangeModel(requiredProducts[kind].product);
            slot.SnappAndDisable();
            ++placed;
            passEmpty();
        }
    }
    BuildingTask::LoadVariables(record);
    loaded = true;
    // Last, so that a restored roof shows its share, and a full one ends.
    RaportProgress();
}

} // namespace bw
