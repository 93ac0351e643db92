// The poured slab: how a pour rises under the chute and spreads as a cone, and how the step starts, ends and restores.
#include "game/ground/concrete/concrete_ground.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_renderer.h"
#include "game/construction/building/building.h"
#include "game/construction/sites/quest_area.h"
#include "game/session/game_controller.h"
#include "game/session/records/placed_object_data.h"
#include "game/session/records/plot_data.h"
#include "game/session/records/profile.h"

#include <algorithm>
#include <limits>

namespace bw {
namespace {

constexpr float kSeam = 0.01f;            ///< Metres in the plan within which two vertices are one place.
constexpr float kSpreadsFurther = 0.003f; ///< Metres of rise after which a vertex passes the pour to its neighbours.
// Measure looks at no more triangles than this, so its result holds for the whole slab only if the
// mesh is evenly spaced.
constexpr int kMeasuredTriangles = 10;
constexpr Color kUntouched = Color::Bytes(0, 0, 0, 255);

// Null stands for a missing session, a missing profile or a product without a record, so a caller
// that wants to add a record must check the first two itself.
std::shared_ptr<ProductData> RecordOf(Ref<Product> product) {
    const Ref<GameController> session = GameController::Instance();
    if (!session || !session->currentProfile) return nullptr;
    for (const std::shared_ptr<ProductData>& record : session->currentProfile->products)
        if (record && record->product == product) return record;
    return nullptr;
}

} // namespace

/// One pour: where it lands, the litres it may take, and what it has taken.
struct ConcreteGround::Pour {
    // In the slab's own space, like the vertices that it is compared with.
    Vec3 local;
    float limit = 0;
    float rise = 0;
    float radius = 0;
    // Stays -1 until a vertex is found within reach; the steps after that index with it unchecked.
    int centre = -1;
    float litres = 0;
    // Set once a vertex other than the centre has risen.
    bool spread = false;
    std::vector<float> distances; ///< In the plan, for the vertices within the search radius; negative for the rest.
};

void ConcreteGround::OnCreate() {
    // Kept because Link moves a slab whose step has not begun to the default layer; Init puts this
    // one back.
    defaultLayer = object().layer();
    if (finalMesh) finalMesh->SetActive(false);
}

// Init, Finish, Preview and LoadVariables all call this first, as any of them may be the first to
// reach the slab. The guard matters beyond saving work: Measure adds the base height to
// `maxHeapHeight`, and a second run would raise the top again.
void ConcreteGround::StartOnce() {
    if (started || !initGround) return;
    started = true;
    Setup();
    // The first vertex stands for the whole base, so the unpoured slab has to be level. Measure
    // needs this value.
    if (!verts.empty()) defaultVertHeight = verts[0].z;
    if (allVertsAvailable) {
        availableVerts.Clear();
        for (const int corner : mesh->triangles) availableVerts.Add(corner);
    }
    if (!build || initiated) PrepareToUse();
    if (!preview) {
        if (linkVerts) StartRoutine(Link());
        usedIndexes.Clear();
        // Until the step begins the slab is invisible. Its collider stays on for the linking, and
        // Link turns it off at the end.
        if (build && !initiated) {
            filter->SetEnabled(false);
            if (meshCollider) meshCollider->SetEnabled(true);
        }
    }
    Measure();
}

void ConcreteGround::Measure() {
    if (spaceBetweenVerts == -1) {
        float shortest = std::numeric_limits<float>::max();
        const int corners = std::min(Count(mesh->triangles), 3 * kMeasuredTriangles);
        for (int entry = 0; entry < corners; ++entry) {
            // Gives the next corner of the same triangle: entries 0, 1 and 2 pair with 1, 2 and 0,
            // and 3, 4 and 5 with 4, 5 and 3. Edges of no length are passed over below, as they
            // would make the spacing zero.
            const int next = entry % 3 == 2 ? entry - 2 : entry + 1;
            const float edge = Distance(verts[mesh->triangles[entry]], verts[mesh->triangles[next]]);
            if (edge > 0) shortest = std::min(shortest, edge);
        }
        if (shortest < std::numeric_limits<float>::max()) spaceBetweenVerts = shortest * transform().localScale().x;
    }
    FindOwners();
    // With vertices 0.25 m apart this is 16 per square metre.
    vertDensityPerSqMeter = Square(DivideOrZero(1, spaceBetweenVerts));
    const Vec3 size = mesh->bounds().size();
    const Vec3 scale = transform().worldScale();
    const float area = size.x * scale.x * size.y * scale.y;
    // The order matters: the depth is kept before `maxHeapHeight` turns from a depth into a height
    // in the slab's space. With a depth of 0.2 and a base at -0.1, the distance to raise stays 0.2
    // and the top lies at 0.1.
    defaultDistToRaise = maxHeapHeight;
    maxHeapHeight += defaultVertHeight;
    requiredCement = area * maxHeapHeight * literToMeterConverter * RequiredShare();
    // Litres that one vertex takes for a metre of rise: 20 square metres over 400 vertices give 20
    // * 40 / 400 = 2.
    cementAmountPerVert = DivideOrZero(area * literToMeterConverter, float(vertexCount()));
    mesh->colors.assign(verts.size(), kUntouched);
}

// Builds the links along which a pour spreads, with a frame between the stages. `isReady` is set
// only after the seams are joined, so whoever waits for it finds complete links.
Routine ConcreteGround::Link() {
    if (meshCollider) meshCollider->SetEnabled(true);
    co_await EndOfFrame();
    vertsLinks.assign(verts.size(), {});
    if (availableVerts.empty())
        for (const int corner : mesh->triangles) availableVerts.Add(corner);
    if (availableVerts.empty())
        for (int vertex = 0; vertex < vertexCount(); ++vertex) availableVerts.Add(vertex);
    LinkTriangles(0, mesh->triangleCount(), &availableVerts);
    co_await EndOfFrame();
    StitchSeams();
    co_await EndOfFrame();
    isReady = true;
    // If Init came while the linking ran, the collider and the layer already belong to the running
    // step and must stay.
    if (build && !initiated) {
        if (meshCollider) meshCollider->SetEnabled(false);
        object().SetLayer(kDefaultLayer);
    }
    percentage = GetPercentage(true);
}

void ConcreteGround::StitchSeams() {
    // The pieces of a slab's mesh meet at seams of doubled vertices; the pour must flow across them.
    VertexList byX(verts.size());
    // Indexes are sorted instead of the vertices, because the triangles and links refer to
    // vertices by their place in the array.
    for (int vertex = 0; vertex < vertexCount(); ++vertex) byX[vertex] = VertexIndex(vertex);
    std::ranges::sort(byX, {}, [&](VertexIndex vertex) { return verts[vertex].x; });
    for (std::size_t first = 0; first < byX.size(); ++first)
        for (std::size_t second = first + 1; second < byX.size(); ++second) {
            const Vec3 a = verts[byX[first]], b = verts[byX[second]];
            // In order of x, the first vertex too far along ends the search for this one. With x
            // at 1.000, 1.004 and 1.015, the first is compared with the second and stops at the
            // third. Height is not compared, so vertices above each other are joined as well.
            if (b.x - a.x >= kSeam) break;
            if (std::abs(a.y - b.y) >= kSeam) continue;
            AddUnique(vertsLinks[byX[first]], byX[second]);
            AddUnique(vertsLinks[byX[second]], byX[first]);
        }
}

void ConcreteGround::Init() {
    StartOnce();
    Ground::Init();
    // Started by name so that LoadVariables can stop it; a restored slab sets up its formwork
    // there.
    StartRoutine("Formwork", ShowFormwork());
    initiated = true;
    object().SetLayer(defaultLayer);
}

Routine ConcreteGround::ShowFormwork() {
    if (loaded) co_return;
    filter->SetEnabled(true);
    if (meshCollider) meshCollider->SetEnabled(true);
    if (_body) _body->WakeUp();
    if (frame) frame->SetActive(true);
    co_return;
}

void ConcreteGround::Finish(bool skipped) {
    StartOnce();
    CementParentGround::Finish(skipped);
    // Read by QuestEnd, which takes nothing back for a slab that was finished without being
    // skipped.
    endedUnskipped = !skipped;
    LockGround();
    FinishAnimation();
}

// Swaps the poured surface and the formwork for the finished model. The flag makes further calls
// do nothing until ResetTask clears it.
void ConcreteGround::FinishAnimation() {
    if (isFinishRunning) return;
    isFinishRunning = true;
    filter->SetEnabled(false);
    if (meshCollider) meshCollider->SetEnabled(false);
    if (frame) frame->SetActive(false);
    if (finalMesh) finalMesh->SetActive(true);
}

void ConcreteGround::PrepareToPreview() {
    CementParentGround::PrepareToPreview();
    if (const Ref<MeshCollider> collider = Get<MeshCollider>()) collider->SetEnabled(false);
    // Has to be cleared before StartOnce runs, which reads it to decide on the linking.
    linkVerts = false;
}

// FinishAnimation must come last: ShowAsPreview turns the poured surface on, and this turns it off
// again in favour of the finished model.
void ConcreteGround::Preview() {
    StartOnce();
    ShowAsPreview();
    FinishAnimation();
}

void ConcreteGround::ResetTask(Ref<Building> building) {
    CementParentGround::ResetTask(building);
    isFinishRunning = false;
    endedUnskipped = false;
    if (finalMesh) finalMesh->SetActive(false);
}

void ConcreteGround::LoadVariables(const PlotData& record) {
    StartOnce();
    CementParentGround::LoadVariables(record);
    // Valid only after StartOnce, which turns `maxHeapHeight` into a height in the slab's space,
    // and needed before the heights are loaded, which are cut off at it.
    maxLoadHeight = maxHeapHeight;
    Ground::LoadVariables(record.concreteVerts);
    StopRoutine("Formwork");
    if (frame) frame->SetActive(true);
    filter->SetEnabled(true);
    if (meshCollider) {
        meshCollider->SetEnabled(true);
        if (_body) _body->WakeUp();
    }
    // An empty record never sets `loaded` through the height routine, so the routine is told
    // whether there is anything to wait for.
    StartRoutine(FinishLoading(!record.concreteVerts.empty()));
}

Routine ConcreteGround::FinishLoading(bool waitForHeights) {
    while (!isReady || (waitForHeights && !loaded)) co_await EndOfFrame();
    LoadColors();
    // Only now are the saved heights back, so only now does the share mean anything.
    percentage = GetPercentage(true);
}

void ConcreteGround::AddRequiredProducts() {
    CementParentGround::AddRequiredProducts();
    FindOwners();
    const Ref<QuestArea> contract = build && build->area ? build->area.As<QuestArea>() : nullptr;
    // A contract that already has loaded data gets no further allowance, which would otherwise be
    // added on top of what the profile holds.
    if (contract && contract->loadedData) return;
    if (const std::shared_ptr<ProductData> record = RecordOf(product)) {
        record->amount += requeredConcreteAmount;
        return;
    }
    const Ref<GameController> session = GameController::Instance();
    if (!session || !session->currentProfile) return;
    session->currentProfile->products.push_back(
        std::make_shared<ProductData>(product, requeredConcreteAmount, ProductData::ProductLocation::STORE));
}

void ConcreteGround::QuestEnd() {
    // A slab that was finished, or never started, owes nothing back: its allowance is poured or was never used.
    if (endedUnskipped || !initiated) return;
    FindOwners();
    const std::shared_ptr<ProductData> record = RecordOf(product);
    if (!record) {
        LockGround();
        return;
    }
    const float poured = Clamp01(DivideOrZero(percentage, RequiredShare()));
    const int unpoured = int(std::floor((1 - poured) * float(requeredConcreteAmount)));
    record->amount = std::max(0, record->amount - unpoured);
}

void ConcreteGround::SetAvailableVerts(const Bounds& box, const Transform& marker) {
    if (allVertsAvailable) {
        if (availableVerts.empty())
            for (int vertex = 0; vertex < vertexCount(); ++vertex) availableVerts.Add(vertex);
        return;
    }
    // The slab is turned once, by the first marker, and before vertices are picked: which of them
    // lie in the box depends on its heading.
    if (rotate) {
        TurnToHeadingOf(marker);
        rotate = false;
    }
    for (const VertexIndex vertex : VerticesInside(box, marker)) availableVerts.Add(vertex);
    // Boxes add up over calls. Each new one widens the area that the share is averaged over, so
    // the share can fall without any concrete being lost.
    percentage = GetPercentage(true);
}

// Raises the vertex nearest the chute, then spreads the pour around it as a cone, and returns the
// litres taken, or `kNoWork` if the slab is closed or out of reach. `radious` goes both ways: it
// comes in as part of the search distance and leaves as the heap's radius. A `vehicleQuantity` of
// -1 means no limit.
float ConcreteGround::Revers(Vec3 point, Vec3 /*sourcePosition*/, float vehilceDropSpeed, float& radious,
                             Ref<Collider> /*hitCollider*/, float vehicleQuantity) {
    if (!CanBeWorked() || verts.empty()) return kNoWork;
    Pour pour;
    pour.limit = vehicleQuantity == -1 ? std::numeric_limits<float>::max() : vehicleQuantity;
    pour.local = transform().InverseTransformPoint(point);
    // At least 1 and at most the outer radius: 0.5 + 0.2 + 0.25 = 0.95 is searched as 1.
    const float search = Clamp(radious + maxHeapHeight + spaceBetweenVerts, 1, maxHeapOuterRadious);
    radious = search;
    pour.centre = NearestInPlan(pour.local, search);
    if (pour.centre < 0) return kNoWork;
    pour.distances.assign(verts.size(), -1);
    for (int vertex = 0; vertex < vertexCount(); ++vertex)
        if (const float distance = PlanDistance(verts[vertex], pour.local) * radiousFactor; distance <= search)
            pour.distances[vertex] = distance;

    pour.rise = std::abs(stepDepthSize * vehilceDropSpeed);
    RaiseCentre(pour);
    // Taken after the centre has risen, so the radius fits the new height. With a
    // `radiousIncreeseSpeed` of 5, a rise of 0.3 m gives a radius of 1.5, while 0.1 m gives 0.5
    // and is lifted to 1.
    const float centreRise = (verts[pour.centre].z - defaultVertHeight) * transform().worldScale().z;
    pour.radius = Clamp(radiousIncreeseSpeed * centreRise, 1, maxHeapOuterRadious);
    radious = pour.radius;
    Spread(pour);
    if (pour.spread) receivedCargo += pour.litres;

    percentage = GetPercentage(true);
    WriteVertices();
    // Spread expects the set to be empty when the next pour starts.
    usedIndexes.Clear();
    return pour.litres;
}

int ConcreteGround::NearestInPlan(Vec3 localPoint, float limit) const {
    int nearest = -1;
    float best = limit;
    for (int vertex = 0; vertex < vertexCount(); ++vertex) {
        const float distance = PlanDistance(verts[vertex], localPoint) * radiousFactor;
        // The limit itself is within reach, but only for the first vertex found; after that a
        // vertex must be strictly nearer, so among equals the lowest index wins.
        if (distance < best || (nearest < 0 && distance <= best)) {
            best = distance;
            nearest = vertex;
        }
    }
    return nearest;
}

void ConcreteGround::RaiseCentre(Pour& pour) {
    float& height = verts[pour.centre].z;
    if (height > maxHeapHeight) {
    } else if (height + pour.rise > maxHeapHeight) {
        height = maxHeapHeight;
    } else {
        height += pour.rise;
        // A vertex stands for one part in `vertDensityPerSqMeter` of a square metre: a rise of
        // 0.02 at 16 vertices per square metre takes 0.02 * 40 / 16 = 0.05 litres.
        pour.litres = std::abs(pour.rise * literToMeterConverter / vertDensityPerSqMeter);
    }
    mesh->colors[pour.centre] = GetVertexColor(pour.centre);
}

void ConcreteGround::Spread(Pour& pour) {
    const float centreRise = verts[pour.centre].z - defaultVertHeight;
    const float scale = transform().localScale().x;
    vertsToRise.assign(vertsLinks[pour.centre].begin(), vertsLinks[pour.centre].end());
    usedIndexes.Add(pour.centre);
    // The queue grows inside the loop, so it is walked by index.
    for (std::size_t next = 0; next < vertsToRise.size(); ++next) {
        const int vertex = vertsToRise[next];
        const float known = pour.distances[vertex];
        const float distance = (known >= 0 ? known : PlanDistance(verts[vertex], pour.local)) * scale;
        if (distance > maxHeapOuterRadious) continue;
        usedIndexes.Add(vertex);
        const float before = verts[vertex].z;
        // 1 at the centre and 0 at the radius. Further out it is negative, which puts `after`
        // below `before` and fails the test below.
        const float falloff = (pour.radius - distance) / pour.radius;
        const float after = before + pour.rise * falloff;
        // The heap is a cone: nothing climbs above its slope from the centre.
        if (after > before && after - defaultVertHeight < falloff * centreRise) {
            // With a radius of 2 and a distance of 0.5 the falloff is 0.75. A pour of 0.02 then
            // adds 0.015, and under a centre raised by 0.1 the ceiling is 0.075: a vertex at 0.05
            // rises to 0.065, while one at 0.07 would reach 0.085 and stays.
            verts[vertex].z = after;
            mesh->colors[vertex] = GetVertexColor(vertex);
            pour.litres += (after - before) * cementAmountPerVert;
            pour.spread = true;
            if (Rise(vertex) > kSpreadsFurther)
                for (const VertexIndex neighbour : vertsLinks[vertex])
                    if (!usedIndexes.Contains(neighbour)) vertsToRise.push_back(neighbour);
        }
        // Checked after each vertex, so the one that reaches the limit is still raised in full.
        if (pour.litres >= pour.limit) break;
    }
    vertsToRise.clear();
}

// A slab without a depth, such as one not yet measured, reads as empty instead of dividing by
// zero.
float ConcreteGround::FillOf(int vertex) const {
    if (defaultDistToRaise == 0 || !std::isfinite(defaultDistToRaise)) return 0;
    return Clamp01(Rise(vertex) / defaultDistToRaise);
}

// The plain average over the vertices opened for work: fills of 1, 1, 0.5 and 0 give 0.625. The
// two loops add up the same thing; when every vertex is open, the first goes through them without
// the set.
float ConcreteGround::GetPercentage(bool raport) {
    if (defaultDistToRaise == 0 || availableVerts.empty()) return 0;
    float sum = 0;
    if (Count(availableVerts.list()) == vertexCount())
        for (int vertex = 0; vertex < vertexCount(); ++vertex) sum += FillOf(vertex);
    else
        for (const VertexIndex vertex : availableVerts) sum += FillOf(vertex);
    const float share = Clamp01(sum / float(availableVerts.size()));
    if (build && raport) JobProgress(share);
    return share;
}

float ConcreteGround::GetPointPerent(Vec3 position) const {
    // With no limit on the distance, a point beside the slab gets the fill of its nearest vertex;
    // only a slab without vertices gives 0.
    const int nearest = NearestInPlan(transform().InverseTransformPoint(position), std::numeric_limits<float>::max());
    return nearest < 0 ? 0 : FillOf(nearest);
}

Color ConcreteGround::GetVertexColor(int vertex) const {
    const float fill = DivideOrZero(Rise(vertex), defaultDistToRaise);
    // The fill takes the upper half of the byte range: 0 gives 127, 0.5 gives 191 and 1 gives 255.
    // A vertex below the base is shown like an empty one, and all four channels carry the same
    // value.
    const float value = fill < 0 ? 127.5f : (std::min(fill, 1.f) * 0.5f + 0.5f) * 255;
    const int byte = int(value);
    return Color::Bytes(byte, byte, byte, byte);
}

// Run once the saved heights are back, because the colours are worked out from them. A slab with
// no depth to fill is shown as done.
void ConcreteGround::LoadColors() {
    if (!mesh) return;
    mesh->colors.resize(verts.size());
    for (int vertex = 0; vertex < vertexCount(); ++vertex)
        mesh->colors[vertex] = defaultDistToRaise > 0 ? GetVertexColor(vertex) : doneColor;
    mesh->Changed();
}

} // namespace bw
