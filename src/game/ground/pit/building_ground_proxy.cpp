// The shared pit: which vertices belong to whose hole, the progress of each hole, and the footprints that finished
// buildings lock.
#include "game/ground/pit/building_ground_proxy.h"

#include "game/construction/building/building.h"
#include "game/session/records/plot_data.h"

#include "engine/physics/physics.h"
#include "engine/render/mesh_renderer.h"

#include <cmath>

namespace bw {
namespace {

/// A part's first vertex may lie up to this many part lengths from the part's farthest vertex (a diagonal, √2).
constexpr float kPartDiagonal = 1.415f;

} // namespace

void BuildingGroundProxy::SetAvailableVerts(const Bounds& box, const Transform& marker) {
    const Ref<BuildingGroundProxyReceiver> receiver = marker.object().GetInParents<BuildingGroundProxyReceiver>();
    if (!receiver) return;
    if (!Contains(listeners, receiver)) {
        receiver->trackingVerts.Clear();
        receiver->trackingParts.clear();
        listeners.push_back(receiver);
    }
    receiver->ground = Ref<BuildingGroundProxy>(this);

    // The hole is measured in the marker's frame; the pit itself is not turned to it.
    const Vec3 scale = marker.worldScale();
    const float reach = partLenght * kPartDiagonal + std::sqrt(Square(scale.x / 2) + Square(scale.y / 2));
    const Vec3 centre = transform().InverseTransformPoint(marker.position());
    const auto take = [&](VertexIndex vertex) {
        if (!box.Contains(marker.InverseTransformPoint(WorldVertex(vertex)))) return;
        diggableVerts.Add(vertex);
        receiver->trackingVerts.Add(vertex);
        for (const PartCode code : GetPartIndex(vertex))
            if (!Contains(receiver->trackingParts, code)) receiver->trackingParts.push_back(code);
    };
    if (!HasParts()) {
        for (int vertex = 0; vertex < vertexCount(); ++vertex) take(VertexIndex(vertex));
        return;
    }
    for (const Part& part : parts) {
        if (part.points.empty() || Distance(centre, verts[part.points.front()]) >= reach) continue;
        for (const VertexIndex vertex : part.points) take(vertex);
    }
}

void BuildingGroundProxy::LockGround(const VertexList* vertices) {
    if (!vertices) return BuildingGround::LockGround();
    for (const VertexIndex vertex : *vertices) blockedPoints.Add(vertex);
}

void BuildingGroundProxy::UnlockGround(const VertexList* vertices) {
    if (!vertices) return BuildingGround::UnlockGround();
    blockedPoints.Remove(*vertices);
}

bool BuildingGroundProxy::IsUnlocked(int vertex) const {
    // Collider upkeep asks about the whole pit; work asks about one vertex, which only a footprint locks.
    if (vertex == kWholeGround) return isInteractable;
    return !blockedPoints.Contains(vertex);
}

void BuildingGroundProxy::UpdateColliders(bool updateAllColliders) {
    if (!HasParts()) return;
    if (updateAllColliders) {
        collidersToUpdate.clear();
        for (const Part& part : parts) collidersToUpdate.push_back(part.code);
    }
    for (const PartCode code : collidersToUpdate)
        for (const Ref<BuildingGroundProxyReceiver> receiver : listeners)
            if (receiver && Contains(receiver->trackingParts, code) && !Contains(listenersToUpdate, receiver))
                listenersToUpdate.push_back(receiver);
    BuildingGround::UpdateColliders(false);
    UpdateReceivers();
}

void BuildingGroundProxy::UpdateReceivers() {
    const RefList<BuildingGroundProxyReceiver> queued = std::exchange(listenersToUpdate, {});
    for (const Ref<BuildingGroundProxyReceiver> receiver : queued) {
        if (!receiver || receiver->finished || receiver->trackingVerts.empty() || maxHoleDepth == 0) continue;
        // Heaps count against the hole; the building clamps what it hears.
        float sum = 0;
        for (const VertexIndex vertex : receiver->trackingVerts) sum += std::min(-verts[vertex].z, maxHoleDepth);
        receiver->ReceiveProgress(sum / maxHoleDepth / float(receiver->trackingVerts.size()));
    }
}

void BuildingGroundProxy::SetHolesOf(Ref<Building> building, float height) {
    for (const Ref<BuildingGroundProxyReceiver> receiver : listeners) {
        if (!receiver || receiver->build != building) continue;
        for (const VertexIndex vertex : receiver->trackingVerts) SetHeight(vertex, height);
    }
    UpdateMesh(true);
}

void BuildingGroundProxy::Finish(Ref<Building> building) {
    SetHolesOf(building, -maxHoleDepth);
    UpdateColliders(false);
}

void BuildingGroundProxy::ResetTask(Ref<Building> building) {
    StopFinishingHole();
    SetHolesOf(building, 0);
}

void BuildingGroundProxy::LoadVariables(const PlotData& record) {
    Ground::LoadVariables(record.groundVerts);
    JobProgress(GetPercent());
}

// The receiver.

void BuildingGroundProxyReceiver::Init() {
    BuildingTask::Init();
    constexpr float kSearchDepth = 500; // Metres below the receiver.
    for (const RaycastHit& hit : Physics::RaycastAll(transform().position(), -kUp, kSearchDepth, targetLayer)) {
        const Ref<BuildingGroundProxy> pit = hit.collider ? hit.collider->GetInParents<BuildingGroundProxy>() : nullptr;
        if (!pit) continue;
        for (const Ref<MeshRenderer> shape : GetAllInChildren<MeshRenderer>(Inactive::Include))
            if (shape->mesh) pit->SetAvailableVerts(shape->mesh->bounds(), transform());
    }
    if (!ground) return;
    // Until the pit has started, it refuses every dump and shows no hole. The first receiver starts it.
    if (!ground->inited) ground->Init();
    ground->UnlockGround();
}

void BuildingGroundProxyReceiver::Finish(bool /*skipped*/) {
    finished = true;
    if (!ground) return;
    for (const PartCode code : trackingParts) ground->QueueCollider(code);
    ground->Finish(build);
    if (build && !build->buildingVerts.empty()) ground->LockGround(&build->buildingVerts);
}

void BuildingGroundProxyReceiver::ResetTask(Ref<Building> building) {
    if (ground) ground->ResetTask(building);
}

} // namespace bw
