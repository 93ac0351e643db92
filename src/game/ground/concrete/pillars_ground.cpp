// Pillars in their formwork: each rises as one when the chute's ray meets its box.
#include "game/ground/concrete/pillars_ground.h"

#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "game/construction/building/building.h"
#include "game/construction/tasks/mono_task.h"
#include "game/session/records/plot_data.h"

#include <cmath>
#include <limits>

namespace bw {
namespace {

constexpr std::string_view kBegin = "BeginPillars";
// With the default `stepDepthSize` of 0.002 this is 0.6 m a frame, so pillars 2 m high stand at
// 0.6 and then 1.2 m, and the rise ends after two frames.
constexpr float kPreviewRise = 300;   ///< Of `stepDepthSize`, each frame of the animated preview.
constexpr float kPreviewFull = 0.95f; ///< Metres of mean height at which the animated preview ends.

} // namespace

// While `initGround` is off nothing is marked as started, so a later call can still do the work.
// `Setup` has to come before the linking and `Measure`, which use the mesh and the vertices that
// it reads.
void PillarsGround::StartOnce() {
    if (started || !initGround) return;
    started = true;
    if (frames) frames->SetActive(false);
    if (finishedObject) finishedObject->SetActive(false);
    if (collidersContainer) collidersContainer->SetActive(false);
    Setup();
    if (!preview) {
        // A set of pillars is a few small islands: linking it at once costs less than a frame.
        LinkTriangles(0, mesh->triangleCount());
        isReady = true;
        if (build) filter->SetEnabled(false);
    }
    Measure();
}

// Each group counts as one square of the spacing, and the litres of that area are shared evenly
// among all vertices of the mesh. With a spacing of 0.5 and 4 groups the area is 1 square metre,
// so with 40 vertices a metre of one vertex costs a fortieth of `literToMeterConverter`. It must
// run again whenever `groups` or `spaceBetweenVerts` change.
void PillarsGround::Measure() {
    const float area = Square(spaceBetweenVerts) * float(groups.size());
    vertDensityPerSqMeter = Square(DivideOrZero(1, spaceBetweenVerts));
    cementAmountPerVert = DivideOrZero(area * literToMeterConverter, float(vertexCount()));
    FindOwners();
    requiredCement = literToMeterConverter * area * maxHeight * RequiredShare();
}

void PillarsGround::Init() {
    StartOnce();
    CementParentGround::Init();
    StartRoutine(kBegin, Begin());
}

Routine PillarsGround::Begin() {
    while (!isReady) co_await EndOfFrame();
    // Stored groups are kept if there are as many as boxes. Otherwise they are found again from
    // the links, which is why the wait for `isReady` comes first.
    if (groups.size() != hitColliders.size() || groups.empty()) {
        groups.clear();
        std::vector<bool> grouped(verts.size());
        for (int vertex = 0; vertex < vertexCount(); ++vertex) {
            if (grouped[vertex]) continue;
            Group group = NewGroup(vertex);
            for (const VertexIndex member : group.vertsList) grouped[member] = true;
            grouped[vertex] = true;
            groups.push_back(std::move(group));
        }
    }
    MeasureSpacing();
    // The litres of a pour follow the groups as they are now, even when they were only found here.
    Measure();
    ShowWorking(true);
}

void PillarsGround::ShowWorking(bool working) {
    if (collidersContainer) collidersContainer->SetActive(working);
    filter->SetEnabled(working);
    if (frames) frames->SetActive(working);
    if (finishedObject) finishedObject->SetActive(!working);
}

// Walks the links breadth first. The start is not marked as seen, so it enters the list when a
// neighbour links back to it: for a lone triangle 0, 1, 2 the walk from 0 gives 1, 2, 0. Vertices
// at the same place are joined only if triangles connect them by index.
VertexList PillarsGround::IslandOf(int vertex) const {
    VertexList island;
    std::vector<bool> seen(verts.size());
    VertexList queue{VertexIndex(vertex)};
    for (std::size_t next = 0; next < queue.size(); ++next)
        for (const VertexIndex neighbour : vertsLinks[queue[next]]) {
            if (seen[neighbour]) continue;
            seen[neighbour] = true;
            island.push_back(neighbour);
            queue.push_back(neighbour);
        }
    // A vertex without neighbours is an island of its own, so the list is never empty.
    if (island.empty()) island.push_back(VertexIndex(vertex));
    return island;
}

// Heights are flattened to 0, so a risen pillar measures the same as an empty one. The list must
// not be empty, or the bounds come out infinite.
Bounds PillarsGround::PlanBoundsOf(const VertexList& vertices) const {
    Vec3 low{kInfinity, kInfinity, 0}, high{-kInfinity, -kInfinity, 0};
    for (const VertexIndex vertex : vertices) {
        low = Min(low, verts[vertex].WithZ(0));
        high = Max(high, verts[vertex].WithZ(0));
    }
    return Bounds::FromMinMax(low, high);
}

// The box's local position is compared directly with mesh coordinates, which needs the parent of
// the boxes to share the ground's space. Without a box the collider stays null: no pour reaches
// such a pillar, yet it still counts in `MeanHeight`. The ID is the next index in `groups`, so the
// caller must append the result before asking for another.
PillarsGround::Group PillarsGround::NewGroup(int vertex) const {
    Group group{.groupID = int(groups.size()), .vertsList = IslandOf(vertex)};
    const Vec3 centre = PlanBoundsOf(group.vertsList).center;
    float nearest = kInfinity;
    for (const Ref<BoxCollider> box : hitColliders) {
        if (!box) continue;
        const Vec3 local = box->transform().localPosition();
        const float distance = Length(Vec3{local.x - centre.x, local.y - centre.y, local.z});
        if (distance < nearest) {
            nearest = distance;
            group.collider = box;
        }
    }
    return group;
}

// Takes the shortest edge among the first three vertices of each group and averages these over the
// groups. Edges of zero length, from vertices at the same place, are passed over.
void PillarsGround::MeasureSpacing() {
    float sum = 0;
    int measured = 0;
    for (const Group& group : groups) {
        const VertexList& list = group.vertsList;
        if (list.size() < 2) continue;
        float shortest = kInfinity;
        for (std::size_t k = 0; k < std::min<std::size_t>(3, list.size()); ++k) {
            const float edge = Distance(verts[list[k]], verts[list[(k + 1) % std::min<std::size_t>(3, list.size())]]);
            if (edge > 0) shortest = std::min(shortest, edge);
        }
        if (shortest == kInfinity) continue;
        sum += shortest;
        ++measured;
    }
    // Mesh units become metres through the x scale alone. If nothing could be measured, the
    // spacing set beforehand stays.
    if (measured > 0) spaceBetweenVerts = sum / float(measured) * transform().localScale().x;
}

const PillarsGround::Group* PillarsGround::GroupOf(const Collider& collider) const {
    for (const Group& group : groups)
        if (group.collider.get() == &collider) return &group;
    return nullptr;
}

// Only the box that was hit matters; the point and the radius play no part. A hit on anything
// else, or on a pillar that is already full, is no work.
float PillarsGround::Revers(Vec3 /*point*/, Vec3 /*sourcePosition*/, float vehilceDropSpeed, float& /*radious*/,
                            Ref<Collider> hitCollider, float /*vehicleQuantity*/) {
    if (!hitCollider || !hitCollider.As<BoxCollider>()) return kNoWork;
    const Group* group = GroupOf(*hitCollider);
    if (!group || group->vertsList.empty() || HeightOf(*group) >= maxHeight) return kNoWork;
    float used = 0;
    for (const VertexIndex vertex : group->vertsList) {
        float& height = verts[vertex].z;
        const float before = height;
        // Litres are counted from the rise after clamping. A step of 0.1 m on a pillar at 1.95 of
        // 2 m lifts it by 0.05 m, and only that is charged.
        height = Clamp(height + stepDepthSize * vehilceDropSpeed, 0, maxHeight);
        used += (height - before) * cementAmountPerVert;
    }
    WriteVertices();
    receivedCargo += used;
    percentage = GetPercentage();
    return used;
}

// The vertices of a group rise by equal steps, so the first one speaks for all.
float PillarsGround::HeightOf(const Group& group) const {
    return group.vertsList.empty() ? 0 : verts[group.vertsList.front()].z;
}

float PillarsGround::MeanHeight() const {
    float sum = 0;
    for (const Group& group : groups) sum += HeightOf(group);
    return DivideOrZero(sum, float(groups.size()));
}

float PillarsGround::GetPercentage() {
    const float share = Clamp01(DivideOrZero(MeanHeight(), maxHeight));
    if (build) JobProgress(share);
    return share;
}

// Looks for the pillar whose box centre is nearest in world space, and reports no progress.
// Pillars without a box are left out.
float PillarsGround::GetPointPerent(Vec3 position) const {
    const Group* nearest = nullptr;
    float best = kInfinity;
    for (const Group& group : groups) {
        if (!group.collider) continue;
        const float distance = Distance(group.collider->bounds().center, position);
        if (distance < best) {
            best = distance;
            nearest = &group;
        }
    }
    if (!nearest || maxHeight == 0 || !std::isfinite(maxHeight) || nearest->vertsList.empty()) return 0;
    return Clamp01(HeightOf(*nearest) / maxHeight);
}

void PillarsGround::Finish(bool skipped) {
    // A step can be finished without having begun, and `ShowWorking` needs the renderer that
    // `Setup` finds.
    StartOnce();
    CementParentGround::Finish(skipped);
    // A `Begin` that is still waiting would otherwise bring the formwork back after the finished
    // pillars are shown.
    StopRoutine(kBegin);
    ShowWorking(false);
}

void PillarsGround::LoadVariables(const PlotData& record) {
    StartOnce();
    CementParentGround::LoadVariables(record);
    maxLoadHeight = maxHeight;
    Ground::LoadVariables(record.concreteVerts);
    if (frames) frames->SetActive(true);
    // The routine that restores heights waits until their number matches the vertices, which an
    // empty list does not do for a mesh that has any. Setting `loaded` here lets `FinishLoading`
    // go on.
    if (record.concreteVerts.empty()) loaded = true;
    StartRoutine(FinishLoading());
}

Routine PillarsGround::FinishLoading() {
    // The share is that of the saved heights, once they are back.
    while (!loaded || groups.empty()) co_await EndOfFrame();
    percentage = GetPercentage();
}

void PillarsGround::PrepareToPreview() {
    CementParentGround::PrepareToPreview();
    // The preview moves vertices through `groups` and does not read the links.
    linkVerts = false;
}

void PillarsGround::Preview() {
    StartOnce();
    ShowAsPreview();
    StartRoutine(RaiseForPreview());
}

Routine PillarsGround::RaiseForPreview() {
    // The flag is not cleared afterwards, so the rise runs once for this object.
    if (isFinishRunning) co_return;
    while (!isReady) co_await EndOfFrame();
    isFinishRunning = true;
    // With no groups this is true at once, so the loop cannot run on for a mean that stays at 0.
    const auto full = [&] {
        return std::ranges::all_of(groups, [&](const Group& group) { return HeightOf(group) >= maxHeight; });
    };
    // Low pillars never reach the mean that ends the rise, so a full set ends it too.
    while (doAnimatedFinish && MeanHeight() < kPreviewFull && !full()) {
        for (const Group& group : groups)
            for (const VertexIndex vertex : group.vertsList)
                verts[vertex].z = Clamp(verts[vertex].z + stepDepthSize * kPreviewRise, 0, maxHeight);
        WriteVertices();
        co_await EndOfFrame();
    }
    ShowFinished();
}

void PillarsGround::ShowFinished() {
    filter->SetEnabled(false);
    if (frames) frames->SetActive(false);
    if (finishedObject) finishedObject->SetActive(true);
}

// Leaves one box for each group, in the same order, so that `Begin` finds equal counts and keeps
// the groups. Earlier boxes are destroyed together with their objects.
void PillarsGround::GenerateAllGroupsInEditor() {
    Setup();
    // `Setup` does nothing on a second call, so links from an earlier run have to be emptied here.
    vertsLinks.assign(verts.size(), {});
    LinkTriangles(0, mesh->triangleCount());
    groups.clear();
    for (const Ref<BoxCollider> box : hitColliders)
        if (box) box->object().Destroy();
    hitColliders.clear();
    std::vector<bool> grouped(verts.size());
    for (int vertex = 0; vertex < vertexCount(); ++vertex) {
        if (grouped[vertex]) continue;
        Group group = GenerateGroupInEditor(vertex);
        for (const VertexIndex member : group.vertsList) grouped[member] = true;
        grouped[vertex] = true;
        groups.push_back(std::move(group));
    }
}

// The box covers the pillar's plan, is 0.1 thick and sits at height 0. It takes the ground's layer
// and tag, so that filters on either treat it like the ground itself.
PillarsGround::Group PillarsGround::GenerateGroupInEditor(int vertex) {
    Group group{.groupID = int(groups.size()), .vertsList = IslandOf(vertex)};
    const Bounds plan = PlanBoundsOf(group.vertsList);
    Object& holder = collidersContainer ? *collidersContainer : object();
    Object& boxObject = holder.Child("PillarBox").At({plan.center.x, plan.center.y, 0});
    boxObject.SetLayer(object().layer());
    boxObject.tag = object().tag;
    auto& box = boxObject.Add<BoxCollider>(Vec3{plan.size().x, plan.size().y, 0.1f});
    hitColliders.push_back(box);
    group.collider = box;
    return group;
}

} // namespace bw
