/*
 * Watches, from one slot in a wall or roof, what the driven vehicle carries, and takes the pallet
 * when it is let go close enough. Each frame follows the pallet already tracked, hands over a
 * released one or looks for a new one. The state goes from Inactive to Active when a fitting
 * pallet is carried and to Ready when it comes near; only a release in Ready counts as a delivery.
 * The owner found among the parents does the booking, and walls also choose which ready slot is
 * filled. The ghost's colour shows the state until the slot is snapped and disabled.
 */
#include "game/construction/tasks/building_bricks_trigger.h"

#include "engine/core/per_app.h"
#include "engine/render/mesh_renderer.h"
#include "game/construction/catalogue/product.h"
#include "game/construction/tasks/building_brick_walls.h"
#include "game/construction/tasks/roof_building.h"
#include "game/hud/notifications/ql_notifications2.h"
#include "game/machines/excavator/excavator.h"
#include "game/machines/loose/dragable_product.h"
#include "game/machines/loose/joint_connector.h"
#include "game/session/environment_configuration.h"
#include "game/session/game_controller.h"
#include "game/vehicles/connecting_vehicle.h"

namespace bw {
namespace {

// Hysteresis around `maxDist`, so that a swinging load does not flicker between the two looks.
constexpr float kReadyShare = 0.95f;
// With a maxDist of 2, for example, a slot turns ready below 1.9 and goes back only above 2.1. In
// between it keeps the state it has.
constexpr float kUnreadyShare = 1.05f;

/// Every slot's ghost is drawn see-through, in the colour of its state.
struct GhostLook {
    // All ghosts share this one material, so the colour of a state is set on the renderers and
    // never here.
    MaterialPtr material = Material::Make(Shader::Ghost(), Color{1, 1, 1, 0.6f});
};

} // namespace

void BuildingBricksTrigger::Init() {
    // Loading a save calls this on slots whether or not they are set up, and a second run would
    // throw away the ghost and build it anew.
    if (inited_) return;
    inited_ = true;
    buildingWalls_ = GetInParents<BuildingBrickWalls>(Inactive::Include);
    roofBuilding_ = GetInParents<RoofBuilding>(Inactive::Include);
    brickProduct.clear();
    if (buildingWalls_ && buildingWalls_->bricksSO) brickProduct.push_back(buildingWalls_->bricksSO);
    if (roofBuilding_)
        for (const RequiredProducts& required : roofBuilding_->requiredProducts)
            if (required.product) brickProduct.push_back(required.product);
    // Until a pallet is carried, the first accepted product stands for all of them.
    if (!brickProduct.empty()) ShowModelOf(brickProduct.front());
    // The enable handler shows it again.
    if (brickObject && enabled()) brickObject->SetActive(false);
}

void BuildingBricksTrigger::ShowModelOf(Ref<Product> prod) {
    if (brickObject) brickObject->Destroy();
    brickObject = nullptr;
    // Noted even if the product turns out to have no model, so that ChangeModel does not try again
    // for the same one.
    lastProd_ = prod;
    const Template model = prod ? prod->GetTemplate() : Template{};
    if (!model) return;
    // A ghost is only a picture of the piece: its renderers, with nothing of the body that would act.
    const Object& piece = model.Prototype();
    const Transform& root = piece.transform();
    Object& ghost = object().Child("Ghost");
    // The piece's own resting turn is added to the slot's, so the ghost lies the way the piece
    // does.
    ghost.transform().SetPose({transform().position(), transform().rotation() * root.localRotation()});
    for (const Ref<MeshRenderer>& source : piece.GetAllInChildren<MeshRenderer>(Inactive::Include)) {
        const Transform& at = source->transform();
        Object& part = ghost.Child(source->object().name);
        // Parts hang directly under the ghost, however deep they sit in the piece. Their pose is
        // therefore measured from the piece's root, and the scale below is the world scale, which
        // includes the parents left out.
        part.transform().SetLocalPose(
            {root.InverseTransformPoint(at.position()), Inverse(root.rotation()) * at.rotation()});
        part.transform().SetLocalScale(at.worldScale());
        auto& shown = part.Add<MeshRenderer>(source->mesh, PerApp<GhostLook>().material);
        shown.castsShadow = false;
    }
    brickObject = ghost;
}

void BuildingBricksTrigger::ChangeModel(Ref<Product> prod) {
    if (prod == lastProd_) return;
    if (currentProduct && currentProduct->product == prod) return;
    ShowModelOf(prod);
}

void BuildingBricksTrigger::OnEnable() {
    if (brickObject) brickObject->SetActive(true);
    ChangeColorDeactivate();
}

void BuildingBricksTrigger::OnDisable() {
    if (brickObject) brickObject->SetActive(false);
}

void BuildingBricksTrigger::ChangeColorActivate() {
    if (state == State::Active || !enabled()) return;
    state = State::Active;
    ChangeColor(EnvironmentConfiguration::Current().targetObjectColor);
}

void BuildingBricksTrigger::ChangeColorPrepareToSnapp() {
    // Ready can only be entered from Active, so the notice goes out once for each approach and not
    // on every frame.
    if (state != State::Active || !enabled()) return;
    state = State::Ready;
    ChangeColor(EnvironmentConfiguration::Current().snappTargetObjectColor);
    QLNotifications2::Instance().SendNotification(NotificationTypes::CRANE_CARGO_IS_READY_DISCONNECT);
}

void BuildingBricksTrigger::ChangeColorDeactivate() {
    // Comes before the early return, so that the roof is told even when the state does not change.
    if (roofBuilding_) roofBuilding_->ShowMeshFor(*this);
    if (state == State::Inactive || !enabled()) return;
    state = State::Inactive;
    ChangeColor(EnvironmentConfiguration::Current().unsnappedObjectColor);
}

void BuildingBricksTrigger::ChangeColor(Color color) const {
    if (!brickObject) return;
    for (const Ref<MeshRenderer>& renderer : brickObject->GetAllInChildren<MeshRenderer>(Inactive::Include))
        renderer->color = color;
}

void BuildingBricksTrigger::SnappAndDisable() {
    // BricksDelivered looks for slots that are Ready, so a filled one must leave that state.
    state = State::Inactive;
    ChangeColor(kWhite);
    SetEnabled(false);
    // Disabling hides the ghost through OnDisable. It is shown again afterwards, since from now on
    // it is the picture of the laid piece.
    if (brickObject) brickObject->SetActive(true);
}

void BuildingBricksTrigger::OnFrame() {
    RefList<DragableObject> carried;
    const Ref<GameController> session = GameController::Instance();
    const Ref<Vehicle> driven = session ? session->currentVehicle : nullptr;
    // With no vehicle driven both casts give null, and the slot drops its pallet in the last
    // branch.
    if (const auto* lifter = dynamic_cast<const ConnectingVehicle*>(driven.get())) {
        carried = lifter->connectedObjects;
    } else if (const auto* excavator = dynamic_cast<const Excavator*>(driven.get())) {
        if (excavator->jointConnector && excavator->jointConnector->curDragableProduct)
            carried.push_back(excavator->jointConnector->curDragableProduct);
    } else {
        currentProduct = nullptr;
        ChangeColorDeactivate();
        return;
    }
    // A pallet that has left the vehicle is still followed if the slot was ready, for that is the
    // release it waits for. One dropped while the slot was only Active is forgotten.
    const bool followed = currentProduct && (Contains(carried, Ref<DragableObject>(currentProduct)) ||
                                             (state == State::Ready && !currentProduct->connectedVehicle));
    if (followed) {
        if (currentProduct->connectedVehicle) FollowPallet();
        else HandPalletOver();
        return;
    }
    LookForPallet(carried);
}

void BuildingBricksTrigger::FollowPallet() {
    // Measured to the ghost, or to the slot itself when the product has no model to show.
    const float distance = Distance(currentProduct->transform().position(),
                                    brickObject ? brickObject->transform().position() : transform().position());
    if (distance < kReadyShare * maxDist) ChangeColorPrepareToSnapp();
    else if (distance > kUnreadyShare * maxDist && state == State::Ready) ChangeColorActivate();
}

void BuildingBricksTrigger::HandPalletOver() {
    DragableProduct& pallet = *currentProduct;
    bool taken = false;
    if (buildingWalls_) {
        buildingWalls_->BricksDelivered(pallet);
        taken = true;
    } else if (roofBuilding_) {
        // A roof may refuse the pallet. It then stays in the world, and the slot goes back to
        // waiting.
        taken = roofBuilding_->DeliverProduct(pallet);
    }
    // Every other ready slot sees the same release in this tick. The pallet goes at once, so that they find it
    // gone and only go back to waiting, rather than count it again.
    if (taken) pallet.object().DestroyNow();
    // The walls may have filled another ready slot with this pallet. This one is then still
    // enabled and has to leave Ready.
    ChangeColorDeactivate();
    currentProduct = nullptr;
}

void BuildingBricksTrigger::LookForPallet(const RefList<DragableObject>& carried) {
    currentProduct = nullptr;
    if (carried.empty()) {
        ChangeColorDeactivate();
        return;
    }
    for (const Ref<DragableObject>& thing : carried) {
        const Ref<DragableProduct> pallet = dynamic_cast<DragableProduct*>(thing.get());
        if (!pallet || !Contains(brickProduct, pallet->product)) continue;
        // The model comes before the colour, because a new ghost has new renderers that have not
        // been coloured yet.
        ChangeModel(pallet->product);
        currentProduct = pallet;
        ChangeColorActivate();
        return;
    }
}

} // namespace bw
