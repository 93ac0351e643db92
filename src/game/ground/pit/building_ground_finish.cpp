// The plough, the hole's final shape, the levelling of the pit, and the announcements of what has been dug.
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "game/construction/building/building.h"
#include "game/ground/pit/building_ground.h"
#include "game/ground/pit/digging_finish_trigger.h"
#include "game/layers.h"
#include "game/session/events/named_events.h"

namespace bw {
namespace {

constexpr std::string_view kFinishingRoutine = "FinishHoleRoutine";
constexpr std::string_view kEventsRoutine = "SendEvents";
constexpr int kLoadingFramesAtMost = 10; ///< That levelling waits for a restore.
/// Metres by which the levelling may raise the ground at once under a machine: its rollers ride up on less, while
/// ground raised further would close over its tracks.
constexpr float kBuryingRise = 0.2f;
constexpr float kWatchedHeight = 4; ///< Metres above the surface up to which a body counts as standing there.

bool SameShade(Color a, Color b) { return a.r == b.r && a.g == b.g && a.b == b.b; }

} // namespace

float BuildingGround::Plow(Vec3 position, float radious) {
    if (!IsOpenAt(position)) return 0;
    const Vec3 point = transform().InverseTransformPoint(position);
    float taken = 0;
    VisitNear(point, radious, [&](int vertex, float /*planDistance*/) {
        // Each vertex is scraped once; its colour remembers that it was.
        if (Distance(verts[vertex], point) >= radious || SameShade(vertColors[vertex], plowColor)) return;
        vertColors[vertex] = plowColor;
        const float sink = Random::Shared().Range(1 - plowStrength, 1) * plowMaxOffset;
        SetHeight(vertex, verts[vertex].z - sink);
        taken += sink * heightToQuantityCoversion;
    });
    UpdateMesh(true);
    return taken;
}

Routine BuildingGround::ChangeVertsColors() {
    do co_await EndOfFrame();
    while (diggableVerts.empty());
    for (const VertexIndex vertex : diggableVerts)
        if (vertColors[vertex] == ground_colors::kUntouched) vertColors[vertex] = ground_colors::kToDig;
    if (mesh) {
        mesh->colors = vertColors;
        mesh->Changed();
    }
}

void BuildingGround::FinishHole() { StartRoutine(kFinishingRoutine, FinishHoleRoutine()); }

void BuildingGround::StopFinishingHole() { StopRoutine(kFinishingRoutine); }

Routine BuildingGround::FinishHoleRoutine() {
    while (!isReady) co_await EndOfFrame();
    // Nothing may be buried in the hole or left hanging over it, nor in the ground around it as that is levelled.
    while ((dft && !dft->IsClear()) || SomethingStandsOnRaisedGround()) co_await EndOfFrame();
    co_await EndOfFrame();
    while (diggableVerts.empty() || vertsLinks.empty()) co_await EndOfFrame();

    for (const VertexIndex vertex : diggableVerts) verts[vertex].z = -maxHoleDepth;
    if (fallofWhenFinishing && linkVerts) ShapeRim();
    FlatenNonDiggableSurface();
    UpdateMesh(true);
    if (preview) co_return;
    UpdateColliders(true);
    Bake();
    LockGround();
    taskFinished = true;
}

bool BuildingGround::SomethingStandsOnRaisedGround() {
    std::optional<Bounds> raised;
    VisitPartVertices([&](int vertex, PartCode /*part*/) {
        if (InHole(vertex) || verts[vertex].z > -kBuryingRise) return;
        if (raised) raised->Encapsulate(verts[vertex]);
        else raised = Bounds{verts[vertex], {}};
    });
    if (!raised) return false;
    // Half a spacing beyond the outermost such vertices, where a track's end still rests on their slope, and from
    // their depth to well above the surface. Local z is up.
    const float spacing = GetSpaceBetweenVerts(), margin = spacing < kLargestFloat ? spacing / 2 : 0;
    const Vec3 low = raised->min() - Vec3{margin, margin, 0}, high{raised->max().x + margin, raised->max().y + margin,
                                                                     kWatchedHeight};
    const Bounds box = Bounds::FromMinMax(low, high);
    const LayerMask bodies{layers::kVehicle, layers::kTrailer, layers::kProduct};
    return !Physics::OverlapBox({transform().TransformPoint(box.center), transform().rotation()}, box.extents, bodies,
                                Triggers::Ignore)
                .empty();
}

void BuildingGround::ShapeRim() {
    const float firstStep = -firstStepPercentage * maxHoleDepth;
    for (const VertexIndex vertex : diggableVerts)
        for (const VertexIndex neighbour : vertsLinks[vertex]) {
            if (verts[neighbour].z <= firstStep) continue;
            verts[neighbour].z = firstStep;
            if (twoStepFallof) verts[vertex].z = -secondStepPercentage * maxHoleDepth;
        }
}

void BuildingGround::FlatenNonDiggableSurface() {
    if (!mesh) return;
    VisitPartVertices([this](int vertex, PartCode /*part*/) {
        if (!InHole(vertex)) SetHeight(vertex, 0);
    });
    UpdateMesh(true);
    Bake();
}

void BuildingGround::FlatenDiggableSurface() {
    if (HasParts()) StartRoutine(FlatenDiggableRoutine());
}

Routine BuildingGround::FlatenDiggableRoutine() {
    for (int frame = 0; frame < kLoadingFramesAtMost && !loaded && build && build->loading; ++frame)
        co_await EndOfFrame();
    const bool everywhere = diggableVerts.empty();
    VisitPartVertices([&](int vertex, PartCode /*part*/) {
        if ((everywhere || InHole(vertex)) && verts[vertex].z != 0) SetHeight(vertex, 0);
    });
    // From now on the pit is a plain box.
    if (passiveCollider) {
        passiveCollider->object().SetActive(true);
        passiveCollider->SetEnabled(true);
    }
    if (colliderContainer) colliderContainer->SetActive(false);
    UpdateMesh(true);
    UpdateColliders(true);
}

void BuildingGround::ResetTask(Ref<Building> /*building*/) {
    UnlockGround();
    StopFinishingHole();
    for (Vec3& vertex : verts) vertex.z = 0;
    UpdateMesh(true);
    // The part colliders are rebuilt at once, or they would keep the hole under a pit that looks flat.
    UpdateColliders(true);
    Bake();
}

void BuildingGround::PrepareToPreview() {
    PartingGround::PrepareToPreview();
    usePartingSystem = false;
    linkVerts = false;
}

void BuildingGround::Preview() {
    isReady = true;
    if (dft) dft->canFinish = {};
    Finish(false);
}

void BuildingGround::QuestEnd() { StartRoutine(QuestEndRoutine()); }

Routine BuildingGround::QuestEndRoutine() {
    while (!taskFinished) co_await EndOfFrame();
    LockGround();
}

void BuildingGround::OnEnable() {
    StopRoutine(kEventsRoutine);
    const float interval = eventSendingInterval > 0 ? eventSendingInterval : Time::Delta();
    StartRoutine(kEventsRoutine, SendEvents(interval));
}

Routine BuildingGround::SendEvents(float interval) {
    avgHeightOfAllHeaps = GetAvarageHeightOfHeapVerts();
    for (;;) {
        co_await Seconds(interval);
        AnnounceDugAmount();
    }
}

void BuildingGround::AnnounceDugAmount() {
    if (lastDugAmount == currentDugAmount || !build) return;
    const Ref<QlEventIntFloat> event = Named::DugAmountChange.Find();
    if (!event) return; // The next announcement then carries the whole change.
    event->Run(build->constructionID, currentDugAmount - lastDugAmount);
    lastDugAmount = currentDugAmount;
}

} // namespace bw
