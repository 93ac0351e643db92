/*
 * Raises a storey of brick walls step by step as pallets arrive, by lowering the alpha cutoff of
 * the brick materials and stretching the wall colliders to match. A slot hands its pallet to
 * BricksDelivered, which books it with the delivery task, raises deliveredAmount and starts Grow,
 * whose passes run until the cutoff reaches the target for that amount. Init has to run before
 * LoadVariables can restore walls with materials of their own, because it collects those
 * materials. Finish jumps to the completed look, whether the work was done or skipped.
 * GetQuestTarget chooses where to guide the player: a pallet, a vehicle, a store or the walls.
 */
#include "game/construction/tasks/building_brick_walls.h"

#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "game/construction/building/building.h"
#include "game/construction/catalogue/construction_task.h"
#include "game/construction/catalogue/product.h"
#include "game/construction/sites/vehicle_counter.h"
#include "game/construction/stores/place.h"
#include "game/construction/tasks/building_bricks_trigger.h"
#include "game/construction/tasks/mono_task.h"
#include "game/construction/tasks/product_delivery_task.h"
#include "game/machines/loose/dragable_product.h"
#include "game/session/events/named_events.h"
#include "game/session/game_controller.h"
#include "game/session/records/plot_data.h"
#include "game/vehicles/connecting_vehicle.h"

#include <cmath>

namespace bw {
namespace {

constexpr std::string_view kCutoff = "_Cutoff";

/// Slot i of n is in use when it is a multiple of this, so that the used ones spread over the whole wall.
int SlotStride(std::size_t slots, float units) {
    // Rounding up keeps the slots in use from outnumbering the units: 7 slots for 2 pallets give
    // ceil(3.5) = 4, so slots 0 and 4 are used, where a stride of 3 would take slot 6 as well. The
    // result is at least 1, because the caller divides by it.
    return units > 0 ? std::max(1, int(std::ceil(float(slots) / units))) : 1;
}

} // namespace

void BuildingBrickWalls::OnCreate() {
    vehicles_ = GetInChildren<VehicleCounter>();
    FindOwners();
    monoTaskQueue = monotask ? monotask->queue : 0;
    SetSharedCutoff(finishedWallMark);
    bricksTriggers = GetAllInChildren<BuildingBricksTrigger>();
    BrickTriggersSetActive(false);
    for (const Ref<BoxCollider>& collider : wallColliders)
        if (collider) collider->SetEnabled(false);
    ShowWalls(false);
}

// Passing true also switches off the slots that fall outside the stride. Whether its object is
// active is the only mark of a slot in use.
void BuildingBrickWalls::BrickTriggersSetActive(bool status) {
    const int stride = SlotStride(bricksTriggers.size(), requiredBricksAmount);
    for (std::size_t i = 0; i < bricksTriggers.size(); ++i)
        if (bricksTriggers[i]) bricksTriggers[i]->object().SetActive(status && int(i) % stride == 0);
}

void BuildingBrickWalls::Init() {
    // A contract's pre-built slot belongs to no building, so every use of it waits on this.
    BuildingTask::Init();
    if (build) build->ShowProducts(bricksSO, int(std::ceil(requiredBricksAmount)));
    BrickTriggersSetActive(true);
    if (foundation) foundation->SetActive(true);
    SetSharedCutoff(finishedWallMark);
    // Both lists are refilled together, one entry for each wall that has a renderer, and
    // GrowOnePass reads them with the same index. Clearing them keeps a repeated Init from adding
    // the walls twice.
    wallMaterials_.clear();
    offsets_.clear();
    if (!singleMat)
        for (const Ref<Object>& wall : walls) {
            const Ref<MeshRenderer> renderer = wall ? wall->GetInChildren<MeshRenderer>(Inactive::Include) : nullptr;
            if (!renderer) continue;
            std::shared_ptr<Material> own = renderer->OwnMaterial();
            // The random part only raises the start, here to between 0.65 and 0.95. Nothing of the
            // wall shows until its cutoff falls below the mark, so a higher start means that it
            // appears later.
            own->SetFloat(kCutoff, finishedWallMark + Random::Shared().Range(0, maxOffset));
            wallMaterials_.push_back(std::move(own));
            // With the defaults a pallet is worth 0.65 / 2 = 0.325, and two bring the cutoff to 0.
            // The random start is left out, so all walls end level with each other.
            offsets_.push_back(finishedWallMark / requiredBricksAmount);
        }
    for (const Ref<BoxCollider>& collider : wallColliders) {
        if (!collider) continue;
        collider->SetEnabled(true);
        // The box starts flat at the foot of the wall. Only its y values change from here on; x
        // and z keep the footprint.
        collider->SetSize({collider->size().x, 0, collider->size().z});
        collider->SetCenter({collider->center().x, startColliderHeight, collider->center().z});
    }
    run_ = true;
    // Pallets counted before this call grow in now, since no delivery will come to start the
    // routine for them.
    if (deliveredAmount > 0) StartRoutine(Grow());
    FindDelivery();
}

void BuildingBrickWalls::FindDelivery() {
    if (!build) return;
    // The search does not stop at a match, so the last zone that takes these bricks is the one
    // used.
    for (const Ref<ProductDeliveryTask>& zone : build->DeliveryZones()) {
        const int index = zone ? zone->GetProductIndex(bricksSO) : -1;
        if (index < 0) continue;
        prodDelTask = zone;
        bricksProductIndex_ = index;
    }
}

void BuildingBrickWalls::BricksDelivered(DragableProduct& pallet) {
    // A growth that is in its wait between passes tests this flag next. Setting it here keeps that
    // loop alive, where it would otherwise end without building in this pallet.
    run_ = true;
    deliveredAmount += 1;
    pallet.Disconnect();
    if (prodDelTask) {
        prodDelTask->AddProduct(pallet);
        // Counted as used on arrival, since the pallet goes straight into the walls.
        if (HasIndex(prodDelTask->usedAmount, bricksProductIndex_)) prodDelTask->usedAmount[bricksProductIndex_] += 1;
    }
    // If a growth is already running, the new routine returns at once. The running one picks the
    // pallet up, because it works out its target from deliveredAmount on every pass.
    StartRoutine(Grow());
    for (const Ref<BuildingBricksTrigger>& slot : bricksTriggers)
        if (slot && slot->activeAndEnabled() && slot->state == BuildingBricksTrigger::State::Ready) {
            // One pallet may have made several neighbouring slots ready. Only the first of them is
            // filled, so that each pallet takes up one slot.
            slot->SnappAndDisable();
            break;
        }
}

Routine BuildingBrickWalls::Grow() {
    // Two growths at once would lower the same cutoffs twice in each delay.
    if (isRunning_) co_return;
    isRunning_ = true;
    while (!canRun) co_await EndOfFrame();
    progress_ = 0;
    ShowWalls(true);
    do {
        run_ = false;
        if (vehicles_ && vehicles_->count() > 0) {
            // Checked before every pass and not just at the start, because the colliders rise with
            // the bricks and a vehicle may drive in halfway. The event is sent once for each such
            // wait.
            Named::MoveVehicleOutOfTheWay.Run();
            while (vehicles_ && vehicles_->count() > 0) co_await EndOfFrame();
        }
        run_ = GrowOnePass();
        co_await Seconds(timeDelay);
    } while (run_);
    // With no wall material to measure, progress_ is still 0 here, and the job is reported as
    // complete.
    JobProgress(progress_ > 0 ? progress_ : 1);
    isRunning_ = false;
}

bool BuildingBrickWalls::GrowOnePass() {
    if (singleMat) {
        const float cutoff = bricksMaterial ? bricksMaterial->GetFloat(kCutoff) : 0;
        progress_ = Progress(cutoff);
        // The clamp makes the last step land exactly on the target. From 0.65 to 0.325 that is ten
        // steps of 0.03 and one of 0.025, so about 1.1 seconds at the default delay.
        const float next = Clamp(cutoff - speedFactor, TargetCutoff(), 1);
        // A cutoff of 0 already shows the whole wall. Finish sets it, which also brings a running
        // growth to its end.
        if (cutoff <= 0 || cutoff <= next) return false;
        SetSharedCutoff(next);
        // The colliders stand as high as the bricks now shown, so that nothing passes through the top course.
        PlaceColliders(Progress(next));
        return true;
    }
    // Walls start a little apart, so the pass goes on while any of them still has some way to go.
    bool moved = false;
    float shown = 0;
    for (std::size_t i = 0; i < wallMaterials_.size(); ++i) {
        Material& material = *wallMaterials_[i];
        const float cutoff = material.GetFloat(kCutoff);
        // The target is the same for all walls but the way there is not: down to 0.325, a wall
        // that starts at 0.80 needs 16 passes and one at 0.65 needs 11.
        const float next = Clamp(cutoff - speedFactor, finishedWallMark - offsets_[i] * deliveredAmount, 1);
        if (cutoff > 0 && cutoff > next) {
            material.SetFloat(kCutoff, next);
            moved = true;
        }
        // Taken before the step, so it lags one pass behind while the wall moves. The pass that
        // ends the growth moves nothing, so the value reported is the final one. The last wall in
        // the list decides it, and the colliders' height too.
        progress_ = Progress(cutoff);
        shown = Progress(material.GetFloat(kCutoff));
    }
    PlaceColliders(shown);
    return moved;
}

void BuildingBrickWalls::SetSharedCutoff(float cutoff) const {
    if (bricksMaterial) bricksMaterial->SetFloat(kCutoff, cutoff);
    if (lintelMaterial) lintelMaterial->SetFloat(kCutoff, cutoff);
}

// Centre and height move together, so the box grows upwards from the foot. At half progress the
// defaults give a centre of 0.225 and a height of 1.3; at the end 0.8 and 2.6, which puts the top
// at 2.1.
void BuildingBrickWalls::PlaceColliders(float progress) const {
    const float share = Clamp01(progress);
    for (const Ref<BoxCollider>& collider : wallColliders) {
        if (!collider) continue;
        const float height = startColliderHeight + (targetColliderHeight - startColliderHeight) * share;
        collider->SetCenter({collider->center().x, height, collider->center().z});
        collider->SetSize({collider->size().x, targetColliderSize * share, collider->size().z});
    }
}

void BuildingBrickWalls::ShowWalls(bool shown) const {
    for (const Ref<Object>& wall : walls)
        if (wall) wall->SetActive(shown);
}

void BuildingBrickWalls::Finish(bool skipped) {
    // The ghosts are children of their slots, so the laid ones vanish along with them.
    BrickTriggersSetActive(false);
    finishedTask = true;
    SetSharedCutoff(0);
    for (const std::shared_ptr<Material>& material : wallMaterials_) material->SetFloat(kCutoff, 0);
    ShowWalls(!hideFinishedWalls);
    // A skipped task may have grown little or nothing, so the colliders are put at full height
    // whatever the progress was.
    PlaceColliders(1);
    if (hideFinishedWalls && completeWalls) completeWalls->SetActive(true);
    if (skipped) SettleSkippedBricks();
}

void BuildingBrickWalls::SettleSkippedBricks() {
    ProductDeliveryTask* delivery = prodDelTask.get();
    const int k = bricksProductIndex_;
    if (!delivery || !HasIndex(delivery->deliveredAmount, k) || !HasIndex(delivery->requiredAmount, k) ||
        !HasIndex(delivery->usedAmount, k))
        return;
    int& delivered = delivery->deliveredAmount[k];
    const int required = delivery->requiredAmount[k];
    // Capped at what the task asks for: with 4 required and 3 delivered, skipping a wall of 2
    // gives 4 and not 5.
    delivered = int(Clamp(requiredBricksAmount + float(delivered), 0, float(required)));
    delivery->usedAmount[k] += int(requiredBricksAmount);
    // A requirement of 0 counts as fulfilled, which also avoids dividing by it.
    if (build)
        build->DeliveryProgress(Ref<ConstructionTask>(delivery->taskAsset.get()), bricksSO,
                                required > 0 ? float(delivered) / float(required) : 1.0f);
}

void BuildingBrickWalls::ResetTask(Ref<Building> /*building*/) {
    SetSharedCutoff(finishedWallMark);
    ShowWalls(true);
    if (completeWalls) completeWalls->SetActive(false);
}

void BuildingBrickWalls::PrepareToPreview() {
    BuildingTask::PrepareToPreview();
    ShowWalls(false);
}

void BuildingBrickWalls::Preview() {
    if (completeWalls) completeWalls->SetActive(true);
    // Set on each renderer's own material, so that the shared brick and lintel materials keep
    // their cutoff.
    for (const Ref<MeshRenderer>& renderer : GetAllInChildren<MeshRenderer>(Inactive::Include))
        renderer->OwnMaterial()->SetFloat(kCutoff, 0);
}

// Puts the walls straight at their saved height, without growing them. One pallet laid out of two
// gives a cutoff of 0.325 and a progress of 0.5.
void BuildingBrickWalls::LoadVariables(const PlotData& record) {
    ShowWalls(true);
    // A record from before this wall was reached has no entry for it: nothing laid.
    const int laid = record.bricksDict.Get(std::uint8_t(monoTaskQueue), 0);
    deliveredAmount = float(laid);
    if (prodDelTask && HasIndex(prodDelTask->deliveredAmount, bricksProductIndex_))
        prodDelTask->deliveredAmount[bricksProductIndex_] += int(record.deliveredBricks);
    float cutoff = finishedWallMark;
    if (singleMat) {
        cutoff = TargetCutoff();
        SetSharedCutoff(cutoff);
    } else {
        for (std::size_t i = 0; i < wallMaterials_.size(); ++i)
            wallMaterials_[i]->SetFloat(kCutoff, finishedWallMark - float(laid) * offsets_[i]);
        // The first wall can speak for all, because the loop above counts from the mark and drops
        // the random starts.
        if (!wallMaterials_.empty()) cutoff = wallMaterials_.front()->GetFloat(kCutoff);
    }
    run_ = true;
    progress_ = Progress(cutoff);
    PlaceColliders(progress_);
    if (laid > 0 && laid <= Count(bricksTriggers))
        for (int i = 0; i < laid; ++i) {
            BuildingBricksTrigger* slot = bricksTriggers[std::size_t(i)].get();
            if (!slot || !slot->object().activeInHierarchy()) continue;
            // Init builds the ghost that SnappAndDisable leaves standing as the laid piece. On a
            // slot that has already been set up it does nothing.
            slot->Init();
            slot->SnappAndDisable();
        }
    JobProgress(progress_);
}

Ref<Transform> BuildingBrickWalls::GetQuestTarget() {
    if (!prodDelTask) return BuildingTask::GetQuestTarget();
    const Ref<GameController> session = GameController::Instance();
    if (!session) return BuildingTask::GetQuestTarget();
    Ref<DragableProduct> nearest;
    // Starting from the limit makes it the filter as well: of pallets at 40, 25 and 12 metres the
    // one at 12 wins, and one at exactly 30 is ignored.
    float nearestDistance = minBrickDistFromTask;
    for (const Ref<DragableProduct>& pallet : session->productsList) {
        if (!pallet || pallet->product != bricksSO) continue;
        // A pallet on a vehicle settles the matter at once, even if a loose one lies closer.
        if (pallet->connectedVehicle) {
            // Where the pallet hangs on the driven vehicle, the walls; elsewhere, the vehicle that carries it.
            if (pallet->connectedVehicle == session->currentVehicle) return transform();
            return pallet->connectedVehicle->transform();
        }
        const float distance = Distance(pallet->transform().position(), transform().position());
        if (distance < nearestDistance) {
            nearest = pallet;
            nearestDistance = distance;
        }
    }
    const Ref<Transform> decided = nearest ? TargetForPallet(*nearest) : TargetForFetching();
    return decided ? decided : BuildingTask::GetQuestTarget();
}

// Relies on GetQuestTarget having checked that there is a session. The first suitable lifter in
// the list decides: the player is sent to it first and, once driving it, to the pallet.
Ref<Transform> BuildingBrickWalls::TargetForPallet(DragableProduct& pallet) {
    const Ref<GameController> session = GameController::Instance();
    for (const Ref<Vehicle>& vehicle : session->vehiclesList) {
        const auto* lifter = dynamic_cast<const ConnectingVehicle*>(vehicle.get());
        if (!lifter || lifter->isTransportVehicle || !IsRequiredVehicle(*vehicle)) continue;
        return vehicle == session->currentVehicle ? pallet.transform() : vehicle->transform();
    }
    return nullptr;
}

Ref<Transform> BuildingBrickWalls::TargetForFetching() {
    const Ref<GameController> session = GameController::Instance();
    for (const Ref<Vehicle>& vehicle : session->vehiclesList) {
        const auto* truck = dynamic_cast<const ConnectingVehicle*>(vehicle.get());
        if (!truck || !truck->isTransportVehicle || !IsRequiredVehicle(*vehicle)) continue;
        if (vehicle != session->currentVehicle) return vehicle->transform();
        // Once the truck is driven, the way leads to a store that sells the bricks. If there is
        // none, the search goes on and may end in null, for which GetQuestTarget falls back on the
        // base class.
        for (const Ref<Place>& store : session->stores)
            if (store && store->productsStore && Contains(store->productsStore->products, bricksSO))
                return store->transform();
    }
    return nullptr;
}

} // namespace bw
