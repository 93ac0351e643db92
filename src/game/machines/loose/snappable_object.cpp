/*
 * Carries a building element from the hook to its place. A lift that is not for transport asks the
 * task for matching targets and shows them as ghosts, and OnFrame then guides the element towards
 * them. The guidance keeps `canSnapp` and `snappedTarget` up to date, and OnDisconnect reads them:
 * a ready element becomes its target, any other drops its targets, so that the next lift searches
 * afresh.
 */
#include "game/machines/loose/snappable_object.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/particle_system.h"
#include "game/construction/tasks/snappable_target.h"
#include "game/hud/map/map_icon_point.h"
#include "game/machines/loose/joint_connector.h"
#include "game/machines/loose/line_renderer_connector.h"

namespace bw {
namespace {

constexpr float kUnsetMass = 1;       ///< Kilograms: a template that left a body's mass alone.
constexpr float kElementMass = 150;   ///< Kilograms of an element's main body.
constexpr float kConnectionMass = 30; ///< Kilograms of the body where its slings meet.
constexpr float kFreeDrag = 1;        ///< Of the main body, while not near a target.

void ActivateTargets(const RefList<Object>& targets, const SnappableTarget& task) {
    for (const Ref<Object>& target : targets) {
        if (!target) continue;
        target->SetActive(true);
        task.SelectTarget(true, target);
        // A ghost must not push the load away that is lowered into it. Snap turns the colliders on
        // again for the target that gets filled.
        for (const Ref<Collider>& collider : target->GetAllInChildren<Collider>()) collider->SetEnabled(false);
    }
}

} // namespace

void SnappableObject::OnCreate() {
    DragableObject::OnCreate();
    // A mass of exactly 1 counts as not set, so an element cannot weigh 1 kg on purpose.
    if (_rigidbody && _rigidbody->mass() == kUnsetMass) _rigidbody->SetMass(kElementMass);
    if (toConnect && toConnect->mass() == kUnsetMass) toConnect->SetMass(kConnectionMass);
}

void SnappableObject::OnStart() {
    task = GetInParents<SnappableTarget>(Inactive::Include);
    // The offset is added to the body's present centre, so a second run would shift it twice.
    if (_rigidbody) _rigidbody->SetCenterOfMass(_rigidbody->centerOfMass() + CoMOffset);
    if (const Ref<LineRendererConnector> lines = GetInChildren<LineRendererConnector>(Inactive::Include)) {
        lineConnector = lines;
        ShowSlings(false);
    }
}

void SnappableObject::InitMark(MapIconPoint& mark) {
    DragableObject::InitMark(mark);
    mark.type = MapIconPoint::MapIconType::SNAPPABLE;
}

void SnappableObject::OnConnect(bool transport) {
    if (!lineConnector) lineConnector = GetInChildren<LineRendererConnector>(Inactive::Include);
    if (transport) {
        DragableObject::OnConnect(true);
        return;
    }
    ShowSlings(true);
    OfferTargets();
}

void SnappableObject::OfferTargets() {
    // Targets still held from an earlier offer are kept, and no second search is made.
    if (!targetPostions.empty() || !task) return;
    targetPostions = task->FindMatchingTargets(*this);
    if (targetPostions.empty()) return;
    used = true;
    ConnectObject(true);
    const Ref<Rigidbody> body = _rigidbody ? _rigidbody : Get<Rigidbody>();
    if (body) body->SetKinematic(false);
}

void SnappableObject::OnDisconnect() {
    ShowSlings(false);
    if (canSnapp) {
        // Cleared before the snap, because the hook's release calls back into this method. That
        // inner call must take the other branch, or it would snap again without end.
        canSnapp = false;
        ConnectObject(false);
        // The task hears of it last, when the ghosts are reset and the element is already
        // inactive.
        if (task) task->SnappedObject(*this, snappedTarget);
    } else {
        // Within a snap, ConnectObject has already cleared `isActive`, so the inner call leaves
        // the targets alone.
        if (isActive && !targetPostions.empty()) GiveUpTargets();
        rc = nullptr;
    }
    isActive = false;
}

void SnappableObject::GiveUpTargets() {
    if (task) {
        for (const Ref<Object>& target : targetPostions)
            if (target && target == snappedTarget) task->ChangeTargetMaterial(false, target);
        task->SwitchRenderer(true);
        task->SelectAll(false);
    }
    targetPostions.clear();
}

void SnappableObject::ConnectObject(bool activate) {
    isActive = activate;
    if (activate) {
        if (task) {
            task->SwitchRenderer(false);
            ActivateTargets(targetPostions, *task);
        }
    } else {
        Snap();
    }
    ShowSlings(!activate);
}

// The element is not moved into place. The chosen target turns solid in its stead, the others are
// deselected, and the element itself is switched off. Of three targets with the second chosen, the
// first and third are deselected and the second gets its colliders back.
void SnappableObject::Snap() {
    if (task) {
        task->SwitchRenderer(true);
        for (const Ref<Object>& target : targetPostions) {
            if (!target) continue;
            if (target != snappedTarget) {
                task->SelectTarget(false, target);
                continue;
            }
            for (const Ref<Collider>& collider : target->GetAllInChildren<Collider>(Inactive::Include))
                collider->SetEnabled(true);
            target->SetActive(true);
            task->ChangeTargetMaterial(false, target);
        }
    }
    // The hook hears of the release again from inside this call, finds the element no longer ready and lets go.
    if (const Ref<JointConnector> hook = rc) hook->DisconnectAll();
    rc = nullptr;
    object().SetActive(false);
}

// `snappedTarget` must be set before this call and cleared only after CantSnappAnymore, since both
// find the target to highlight through it.
void SnappableObject::CanSnapp() {
    if (task && snappedTarget) task->HighlightTarget(true, snappedTarget);
    canSnapp = true;
}

void SnappableObject::CantSnappAnymore() {
    if (task && snappedTarget) task->HighlightTarget(false, snappedTarget);
    canSnapp = false;
}

void SnappableObject::Sparkle() {
    if (sparkles) sparkles->Play();
}

void SnappableObject::EndSparkling() {
    if (sparkles) sparkles->Stop();
}

void SnappableObject::OnFrame() {
    DragableObject::OnFrame();
    // Reset before Guide, which raises the drag again when a target is near. An element that
    // leaves the range thus loses the extra drag without further bookkeeping.
    if (_rigidbody && _rigidbody->drag != kFreeDrag) _rigidbody->drag = kFreeDrag;
    if (isActive && !targetPostions.empty()) Guide();
}

void PackedSnappableObject::OnCreate() {
    SnappableObject::OnCreate();
    ChangeMesh(false);
}

void PackedSnappableObject::ChangeMesh(bool showUnpacked) {
    for (const Ref<Object>& packed : packedMeshes)
        if (packed) packed->SetActive(!showUnpacked);
    for (const Ref<Object>& unpacked : unpackedMeshes)
        if (unpacked) unpacked->SetActive(showUnpacked);
}

void PackedSnappableObject::OnConnect(bool transport) {
    // Carried as cargo, the element stays packed.
    if (!transport) ChangeMesh(true);
    ShowSlings(true);
    SnappableObject::OnConnect(transport);
}

void PackedSnappableObject::OnDisconnect() {
    ShowSlings(false);
    ChangeMesh(false);
    // Comes last, since a snap inside it switches this object off.
    SnappableObject::OnDisconnect();
}

} // namespace bw
