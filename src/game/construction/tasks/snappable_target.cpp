/*
 * Runs a step in which loose elements are set into ghost targets, and manages how those ghosts
 * look, match and disappear. `Init` shows the ghosts and loads the shared colours, the
 * `FindMatching` methods pair elements with targets by mesh shape, and `SnappedObject` records a
 * filled target and reports progress. `snappedObjectsSet` is the shared state behind `IsFilled`,
 * which keeps filled targets out of matching and ghost colouring. `Finish` clears elements and
 * ghosts away before it shows the finished object.
 */
#include "game/construction/tasks/snappable_target.h"

#include "engine/core/containers.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_renderer.h"
#include "game/construction/tasks/snappable_target_shapes.h"
#include "game/hud/notifications/ql_notifications2.h"
#include "game/machines/cargo/cargo_container.h"
#include "game/machines/loose/snappable_object.h"
#include "game/session/environment_configuration.h"
#include "game/vehicles/vehicle.h"

namespace bw {
namespace {

// Shared by every step, and refreshed from the configuration whenever one of them starts.
Color highlightedColor = kWhite; ///< A ghost that the carried element fits.
Color targetColor = kWhite;      ///< The ghost that the element is ready to drop into.
Color unchangedColor = kWhite;   ///< Any other ghost.

// Sets a colour on the renderers and leaves the shared materials alone, so one ghost can change
// without the others.
void Paint(const Object& target, const Color& color) {
    for (const Ref<MeshRenderer>& renderer : target.GetAllInChildren<MeshRenderer>()) renderer->color = color;
}

void EnableColliders(const Object& target, bool enable) {
    for (const Ref<Collider>& collider : target.GetAllInChildren<Collider>()) collider->SetEnabled(enable);
}

void TellNoMatch() { QLNotifications2::Instance().SendNotification(NotificationTypes::MATCHING_WALL_NOT_FOUND); }

} // namespace

void SnappableTarget::OnStart() {
    FindOwners();
    // A restored or already running step may start after its `Init`; its ghosts and elements must stay as they are.
    if (inited) return;
    for (const Ref<Object>& target : targets)
        if (target) target->SetActive(false);
    if (disableSnappableObjects) ShowElements(false);
}

void SnappableTarget::Init() {
    BuildingTask::Init();
    if (disableSnappableObjects) ShowElements(true);
    for (const Ref<Object>& target : targets) {
        if (!target) continue;
        target->SetActive(MayShow(target) || IsFilled(target));
        // Filled targets are solid, while the colliders of open ghosts are off so that an element
        // can be moved into them.
        EnableColliders(*target, IsFilled(target));
    }
    const EnvironmentConfiguration& look = EnvironmentConfiguration::Current();
    highlightedColor = look.targetObjectColor;
    targetColor = look.snappTargetObjectColor;
    unchangedColor = look.unsnappedObjectColor;
    // A restored step was already painted by `LoadVariables`. Making all materials transparent
    // here would turn its filled targets back into ghosts.
    if (!loaded) {
        ChangeAllMaterials(true);
        SelectAll(false);
    }
    inited = true;
}

void SnappableTarget::ShowElements(bool shown) const {
    for (const Ref<SnappableObject>& element : snappableObjects)
        if (element) element->object().SetActive(shown);
}

// A null element gives an empty list without a notification; an element that has no free target of
// its shape also tells the player.
RefList<Object> SnappableTarget::FindMatchingTargets(Ref<SnappableObject> element) {
    RefList<Object> found;
    if (!element) return found;
    const MeshPtr shape = ReferenceShape(*element);
    if (shape)
        for (const Ref<Object>& target : targets)
            if (target && !IsFilled(target) && HasShape(*target, *shape)) found.push_back(target);
    if (found.empty()) TellNoMatch();
    return found;
}

// Returns the first free match in the order of `targets`. It compares with `WithoutTexture`,
// unlike the list version above, so the two can disagree about the same element. Here a null
// element also brings up the notification.
Ref<Object> SnappableTarget::FindMatchingTarget(Ref<SnappableObject> element) {
    const MeshPtr shape = element ? ReferenceShape(*element) : nullptr;
    if (shape)
        for (const Ref<Object>& target : targets)
            if (target && !IsFilled(target) && HasShape(*target, *shape, ShapeTest::WithoutTexture)) return target;
    TellNoMatch();
    return nullptr;
}

RefList<SnappableObject> SnappableTarget::FindMatchingSnappableObjects(const MeshRenderer& shape) const {
    RefList<SnappableObject> found;
    if (shape.mesh)
        for (const Ref<SnappableObject>& element : snappableObjects) {
            // Elements that are switched off are passed over; those already set into a target are
            // inactive after a restore.
            if (!element || !element->object().activeSelf()) continue;
            for (const Ref<MeshRenderer>& filter : element->GetAllInChildren<MeshRenderer>(Inactive::Include))
                if (filter->mesh && SameShape(*filter->mesh, *shape.mesh)) found.push_back(element);
        }
    if (found.empty()) TellNoMatch();
    return found;
}

// Expects one call per element set, since the count rises each time. The third of 12 targets gives
// 0.25, and a step without targets counts as complete.
void SnappableTarget::SnappedObject(Ref<SnappableObject> /*element*/, Ref<Object> target) {
    connectedObjects += 1;
    percentage = targets.empty() ? 1 : connectedObjects / float(targets.size());
    // The target is marked as filled before progress is reported, so anything that the report sets
    // off already sees it as taken.
    if (target && !IsFilled(target)) snappedObjectsSet.push_back(target);
    JobProgress(percentage);
}

void SnappableTarget::SelectTarget(bool active, Ref<Object> target) const {
    if (target) Paint(*target, active ? highlightedColor : unchangedColor);
}

void SnappableTarget::HighlightTarget(bool active, Ref<Object> target) const {
    // Turning this off goes back to the fitting colour, not the plain one. `SelectTarget` with
    // false is what returns a ghost to plain.
    if (target) Paint(*target, active ? targetColor : highlightedColor);
}

void SnappableTarget::SelectAll(bool active) const {
    for (const Ref<Object>& target : targets)
        if (target && !IsFilled(target)) SelectTarget(active, target);
}

void SnappableTarget::SwitchRenderer(bool active) const {
    // Filled targets are left alone, so hiding the ghosts does not hide what has been built.
    for (const Ref<Object>& target : targets)
        if (target && !IsFilled(target)) target->SetActive(active && MayShow(target));
}

void SnappableTarget::ChangeTargetMaterial(bool changeToTransparent, Ref<Object> target) const {
    if (!target) return;
    const RefList<MeshRenderer> renderers = target->GetAllInChildren<MeshRenderer>();
    for (std::size_t slot = 0; slot < renderers.size(); ++slot) {
        MeshRenderer& renderer = *renderers[slot];
        // Going opaque clears the ghost tint, which would otherwise colour the built element.
        // Going transparent keeps the colour, and callers paint it afterwards with `SelectAll`.
        if (!changeToTransparent) renderer.color = kWhite;
        // Without a material for this slot the renderer keeps the one it has.
        if (std::shared_ptr<Material> material = GetMaterial(changeToTransparent, int(slot)))
            renderer.material = std::move(material);
    }
}

void SnappableTarget::ChangeAllMaterials(bool changeToTransparent) const {
    for (const Ref<Object>& target : targets) ChangeTargetMaterial(changeToTransparent, target);
}

std::shared_ptr<Material> SnappableTarget::GetMaterial(bool transparent, int slot) const {
    const Materials& bySlot = transparent ? transparentMats : opaqueMats;
    if (bySlot.empty()) return transparent ? transparentMat : opaqueMat;
    // A slot past the end takes the last material: with 3 entries, slot 5 uses index 2. The empty
    // case has returned above, so `size() - 1` cannot wrap round.
    return bySlot[std::min(std::size_t(std::max(slot, 0)), bySlot.size() - 1)];
}

void SnappableTarget::Finish(bool skipped) {
    SelectAll(false);
    BuildingTask::Finish(skipped);
    ClearAway();
    finished = true;
    if (finishedObject) finishedObject->SetActive(true);
}

// Works in three passes: release held elements, hide the targets, then move the elements under
// this step and switch them off.
void SnappableTarget::ClearAway() {
    // Letting go of a carried element shows the ghosts again, so the ghosts are hidden only after that.
    for (const Ref<SnappableObject>& element : snappableObjects) {
        if (!element || !(element->connectedVehicle || element->rc)) continue;
        // An element on a vehicle with a cargo bed is freed through the bed, which drops all its
        // joints together; any other held element disconnects itself.
        const Ref<CargoContainer> bed =
            element->connectedVehicle && element->connectedVehicle->hasCargoContainer
                ? element->connectedVehicle->GetInChildren<CargoContainer>(Inactive::Include)
                : nullptr;
        if (bed) bed->DisconectAllJoints();
        else element->Disconnect();
    }
    for (const Ref<Object>& target : targets)
        if (target) target->SetActive(false);
    for (const Ref<SnappableObject>& element : snappableObjects) {
        if (!element) continue;
        element->object().SetParent(object());
        element->object().SetActive(false);
    }
}

void SnappableTarget::ResetTask(Ref<Building> /*building*/) {
    for (const Ref<Object>& target : targets)
        if (target) target->SetActive(false);
    ShowElements(false);
    if (finishedObject) finishedObject->SetActive(false);
}

void SnappableTarget::Preview() {
    for (const Ref<Object>& target : targets)
        if (target) target->SetActive(true);
    ShowElements(false);
    if (finishedObject) finishedObject->SetActive(true);
}

// Pairs elements and places by index. With 4 places and 6 elements the first 4 are moved and the
// last 2 stay put. A null on either side skips that pair without shifting the rest.
void RelocateSnappableElements::SetSnappablesPosition(const RefList<SnappableObject>& elements) const {
    // Places beyond the last element stay empty.
    const std::size_t count = std::min(spawnLocations.size(), elements.size());
    for (std::size_t i = 0; i < count; ++i) {
        if (!elements[i] || !spawnLocations[i]) continue;
        elements[i]->transform().SetPose({spawnLocations[i]->position(), spawnLocations[i]->rotation()});
        // A kinematic body is not moved by gravity or contacts, so the element stays on its place.
        if (elements[i]->_rigidbody) elements[i]->_rigidbody->SetKinematic(true);
    }
}

} // namespace bw
