// Bringing an element step back from the site's record.
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "game/construction/tasks/snappable_target.h"
#include "game/construction/tasks/snappable_target_shapes.h"
#include "game/machines/loose/snappable_object.h"
#include "game/session/game_controller.h"
#include "game/session/records/plot_data.h"
#include "game/session/vector_utils.h"
#include "game/vehicles/places/main_base.h"

#include <algorithm>

namespace bw {
namespace {

constexpr float kWorldMin = 0, kWorldMax = 6000; ///< Metres, on each axis.
/// Metres: where the town is. An element saved elsewhere has fallen out of it, and is brought to the base.
constexpr Bounds kTown = Bounds::FromMinMax({3980, -100, 1877}, {5640, 200, 3530});
constexpr Vec3 kPlaceWithoutBase{4346, 57, 2506};

/// Takes one copy of the name off the list; false when it is not there.
bool TakeName(std::vector<std::string>& names, const std::string& name) {
    const auto found = std::find(names.begin(), names.end(), name);
    if (found == names.end()) return false;
    names.erase(found);
    return true;
}

// Compares mesh pointers, not shapes, so an identical copy of the mesh does not match. Inactive
// renderers are searched too.
bool HasThatMesh(const Object& target, const MeshPtr& mesh) {
    for (const Ref<MeshRenderer>& filter : target.GetAllInChildren<MeshRenderer>(Inactive::Include))
        if (filter->mesh == mesh) return true;
    return false;
}

Pose PlaceInTown(Vec3 saved, Quat rotation) {
    // NaN is dealt with first, because comparisons with it are false and a range clamp cannot be
    // relied on to catch it.
    const Vec3 clamped = VectorUtils::ClampAxis(VectorUtils::ClampNaN(saved, kWorldMin), kWorldMin, kWorldMax);
    // A position of 3000, 50, 2500 is within the world limits but below the town's 3980 on the
    // first axis, so the element goes to the base. One at 4000, 50, 2500 stays where it was saved.
    if (kTown.Contains(clamped)) return {clamped, rotation};
    const Ref<GameController> session = GameController::Instance();
    const Ref<MainBase> base = session ? session->mainBase : nullptr;
    if (!base) return {kPlaceWithoutBase, rotation};
    // The spawn point supplies its own rotation; the other fallbacks keep the saved one.
    if (const Ref<Transform> spot = base->GetProductSpawnPoint()) return {spot->position(), spot->rotation()};
    return {base->transform().position(), rotation};
}

} // namespace

// The order matters. `LoadVisibleWalls` marks the filled targets, then all of them are made
// transparent, and `LoadSnappedTargets` turns the paired ones opaque again. Run earlier, its work
// would be undone by `ChangeAllMaterials`.
void SnappableTarget::LoadVariables(const PlotData& record) {
    loaded = true;
    const RefList<Object> shown = LoadVisibleWalls(record);
    ChangeAllMaterials(true);
    SelectAll(false);
    LoadSnappedTargets(record, shown);
    if (savePositions) LoadUnsnappedTransforms(record);
    JobProgress(targets.empty() ? 0 : connectedObjects / float(targets.size()));
}

RefList<Object> SnappableTarget::LoadVisibleWalls(const PlotData& record) {
    std::vector<std::string> names = record.visibleWalls;
    RefList<Object> shown;
    for (const Ref<Object>& target : targets) {
        if (!target) continue;
        if (!TakeName(names, target->name)) {
            SelectTarget(false, target);
            continue;
        }
        target->SetActive(true);
        // Adds to the running count rather than setting it, so the count is expected to be zero
        // before a restore.
        connectedObjects += 1;
        shown.push_back(target);
        if (!IsFilled(target)) snappedObjectsSet.push_back(target);
    }
    return shown;
}

// `shown` is a copy that shrinks with each pairing, so no target is given to two elements. Where
// several targets share a mesh, the first one left is taken, whichever the element was in before.
void SnappableTarget::LoadSnappedTargets(const PlotData& record, RefList<Object> shown) {
    std::vector<std::string> names = record.snappable;
    for (const Ref<SnappableObject>& element : snappableObjects) {
        if (!element || !TakeName(names, element->object().name)) continue;
        // An element and its target share the very same mesh, which pairs them whatever their names.
        const MeshPtr mesh = ReferenceShape(*element);
        const auto paired = std::find_if(shown.begin(), shown.end(), [&](const Ref<Object>& target) {
            return target && target->activeSelf() && mesh && HasThatMesh(*target, mesh);
        });
        if (paired != shown.end()) {
            // Copied out of the list, because the erase below invalidates the iterator.
            const Ref<Object> target = *paired;
            element->snappedTarget = target;
            if (!IsFilled(target)) snappedObjectsSet.push_back(target);
            ChangeTargetMaterial(false, target);
            for (const Ref<Collider>& collider : target->GetAllInChildren<Collider>(Inactive::Include))
                collider->SetEnabled(true);
            shown.erase(paired);
        }
        // Done even when no target was paired, so an element recorded as set does not also lie
        // about loose.
        element->object().SetActive(false);
    }
}

// Reads three parallel lists, where one index gives an element's name, position and rotation.
// Elements missing from the record keep their current pose.
void SnappableTarget::LoadUnsnappedTransforms(const PlotData& record) {
    std::vector<std::string> names = record.unsnapped;
    std::vector<Vec3> positions = record.unsnappedPos;
    std::vector<Quat> rotations = record.unsnappedRot;
    for (const Ref<SnappableObject>& element : snappableObjects) {
        if (!element) continue;
        const auto found = std::find(names.begin(), names.end(), element->object().name);
        if (found == names.end()) continue;
        const std::size_t at = std::size_t(found - names.begin());
        // A record cut short keeps the element where it is, rather than read past its end.
        if (at < positions.size() && at < rotations.size()) {
            element->transform().SetPose(PlaceInTown(positions[at], rotations[at]));
            // The same index is removed from all three lists to keep them aligned. After the
            // second of three entries is used, the third sits at index 1 in each.
            positions.erase(positions.begin() + std::ptrdiff_t(at));
            rotations.erase(rotations.begin() + std::ptrdiff_t(at));
        }
        names.erase(found);
    }
}

} // namespace bw
