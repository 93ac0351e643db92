// The pit as a construction step: where its hole is, how much of it is dug, and its upkeep from frame to frame.
#include "game/ground/pit/building_ground.h"

#include "game/construction/building/building.h"
#include "game/services/social/achievements_manager.h"
#include "game/session/game_controller.h"
#include "game/session/records/building_stats.h"
#include "game/session/records/plot_data.h"
#include "game/session/records/profile.h"

namespace bw {
namespace {

/// Two rotations closer than this are the same: the ground has not been turned yet.
constexpr float kSameRotation = 0.999999f;

} // namespace

void BuildingGround::OnCreate() {
    PartingGround::OnCreate();
    defaultRotation = transform().rotation();
}

void BuildingGround::Init() {
    PartingGround::Init();
    StartRoutine(ChangeVertsColors());
}

void BuildingGround::SetAvailableVerts(const Bounds& box, const Transform& marker) {
    // Only the first marker turns the ground, as its rotation then differs from the one kept at
    // creation. The turn must come before the vertices are picked, because it moves them under the
    // box.
    if (rotateGroundForDigging && Dot(transform().rotation(), defaultRotation) > kSameRotation)
        TurnToHeadingOf(marker);
    for (const VertexIndex vertex : VerticesInside(box, marker)) diggableVerts.Add(vertex);
}

void BuildingGround::SetAvailableVertsInCapsule(float radious, float height, const Transform& marker) {
    // The distance from the middle to the centre of each round end: a height of 6 and a radius of
    // 1 give 2, so the capsule reaches 3 either way along the marker's forward axis. The part
    // between is tested as a box, so its corners outside the round section count too.
    const float half = height * 0.5f - radious;
    const Bounds core{{}, {radious, radious, half}};
    const Vec3 ends[] = {transform().InverseTransformPoint(marker.position() + marker.forward() * half),
                         transform().InverseTransformPoint(marker.position() - marker.forward() * half)};
    for (int vertex = 0; vertex < vertexCount(); ++vertex) {
        const Vec3 local = verts[vertex];
        const bool inCap = std::ranges::any_of(ends, [&](Vec3 end) {
            return std::sqrt(Square(local.x - end.x) + Square(local.y - end.y) + Square(local.z)) <= radious;
        });
        if (inCap || core.Contains(marker.InverseTransformPoint(WorldVertex(vertex)))) diggableVerts.Add(vertex);
    }
}

bool BuildingGround::CanBeDug(int vertex) const {
    // Material above level 0 can be taken anywhere, even outside the hole or where the hole is not
    // open.
    return (InHole(vertex) && IsOpen(vertex)) || verts[vertex].z > 0 || !digOnlyInDesignatedPlaces;
}

float BuildingGround::DugShareOf(const VertexList& vertices) const {
    float sum = 0;
    // Depth beyond the maximum earns nothing extra, but a heap counts against the share. With a
    // maximum of 2, heights of -2, -3 and 1 give 1 + 1 - 0.5 over 3 vertices, so 0.5. The maximum
    // must not be 0, which GetPercent rules out beforehand.
    for (const VertexIndex vertex : vertices) sum += std::min(-verts[vertex].z, maxHoleDepth) / maxHoleDepth;
    return Clamp01(DivideOrZero(sum, float(vertices.size())));
}

float BuildingGround::GetPercent() {
    if (maxHoleDepth == 0) return 0;
    float share = 0;
    if (!diggableVerts.empty()) {
        share = DugShareOf(diggableVerts.list());
    } else {
        float sum = 0;
        // Without markers, each vertex is clamped by itself, so a heap counts as 0 and does not
        // cancel what is dug elsewhere.
        for (const Vec3& vertex : verts) sum += Clamp01(-vertex.z / maxHoleDepth);
        share = Clamp01(DivideOrZero(sum, float(vertexCount())));
    }
    // More than a query: each call that gets here also reports the progress of a build that has a
    // project.
    if (build && build->project) JobProgress(share);
    return share;
}

float BuildingGround::GetSpaceBetweenVerts() {
    // The result is kept after the first success. The largest float means that no neighbour was
    // found, perhaps because linking has not finished, so the search is tried again.
    if (spaceBetweenVerts != -1 && spaceBetweenVerts != kLargestFloat) return spaceBetweenVerts;
    float nearest = kLargestFloat;
    if (!vertsLinks.empty())
        for (const VertexIndex neighbour : vertsLinks[0])
            if (neighbour != 0) nearest = std::min(nearest, Distance(verts[0], verts[neighbour]));
    return spaceBetweenVerts = nearest;
}

float BuildingGround::GetVolumeOfHeapMadeByPlayer() {
    const float spacing = GetSpaceBetweenVerts();
    int count = 0;
    float heights = 0;
    for (const Vec3& vertex : verts)
        if (vertex.z > 0) {
            ++count;
            heights += vertex.z;
        }
    if (count == 0 || heights == 0) return 0;
    // The mean height over a square patch of that many vertices.
    const float volume = heights / float(count) * Square(spacing * (std::sqrt(float(count)) - 1));
    return std::isfinite(volume) ? volume : 0;
}

float BuildingGround::GetAvarageHeightOfHeapVerts() const {
    int count = 0;
    float heights = 0;
    for (int vertex = 0; vertex < vertexCount(); ++vertex)
        if (!InHole(vertex) && verts[vertex].z != 0) {
            ++count;
            heights += verts[vertex].z;
        }
    return DivideOrZero(heights, float(count));
}

float BuildingGround::GetAproxHeightOfNeighbours(int vertex) const {
    float heights = 0;
    for (const VertexIndex neighbour : vertsLinks.at(vertex)) heights += verts[neighbour].z;
    return DivideOrZero(heights, float(vertsLinks[vertex].size()));
}

float BuildingGround::GetHeightOfHeapVertsMadeByPlayer() const {
    if (diggableVerts.empty()) return 0;
    auto count = float(diggableVerts.size());
    float heights = 0;
    for (int vertex = 0; vertex < vertexCount(); ++vertex) {
        heights += std::max(verts[vertex].z, 0.0f);
        if (InHole(vertex)) ++count;
    }
    return DivideOrZero(heights, count);
}

void BuildingGround::UpdateMesh(bool calculateNormals) { WriteMesh(calculateNormals); }

void BuildingGround::OnLateFrame() {
    // Late, so that work done anywhere in the tick, in physics callbacks or frame handlers, reaches the colliders
    // before the next physics step.
    if (hasChanges) {
        if (!HasParts()) Bake();
        else if (CanBeWorked()) UpdateColliders(false);
    }
    hasChanges = false;
    dig2Locked = false;
}

void BuildingGround::Finish(bool /*skipped*/) {
    FinishHole();
    if (!build || !build->loaded) return;
    if (build->stats) build->stats->dirtDug = currentDugAmount;
    const Ref<GameController> session = GameController::Instance();
    if (!session || !session->currentProfile) return;
    ProfileData& profile = session->currentProfile->profileData;
    // The build's figure is overwritten but the profile's is added to, so this must run once for
    // each pit. The achievement gets whole units: a total of 99.9 counts as 99.
    profile.dirtDug += currentDugAmount;
    AchievementsManager::CheckAchievement("digging", TruncateToInt(profile.dirtDug));
}

void BuildingGround::LoadVariables(const PlotData& record) {
    currentDugAmount = record.amountOfDirtDug;
    lastDugAmount = currentDugAmount; // Announced before the save; announcing it again would count it twice.
    Ground::LoadVariables(record.groundVerts);
    // Both figures are worked out from the vertices' heights, so they come after the record has
    // been handed to the base class.
    percentageOfDugHole = GetPercent();
    avgHeightOfAllHeaps = GetAvarageHeightOfHeapVerts();
}

} // namespace bw
