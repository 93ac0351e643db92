/*
 * Builds the ground and the machine for the excavator tests and works the controls as a player
 * would. MakePit has to come before MakeExcavator, which lays a flat slab when there is no pit.
 * The player's moves all go through Hold and HoldUntil, which send a value, let time pass and then
 * send zero. Moves that wait for a condition also have a time limit, and most ignore a timeout, so
 * the tests check the outcome themselves.
 */
#include "excavator_fixture.h"

#include "content/fleet/excavators/excavators.h"
#include "content/fleet/wheeled_vehicle.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "game/ground/hole_bounds.h"
#include "game/layers.h"
#include "game/session/events/named_events.h"

namespace bw {
namespace {

/// A flat grid centred on its origin, in the plan of local x and y, whose front faces look along local z.
std::shared_ptr<Mesh> GridMesh(int side, float spacing) {
    // With 33 vertices half a metre apart, half is 16 and the grid runs from -8 to 8 m. An odd
    // side puts a vertex exactly in the middle.
    auto mesh = std::make_shared<Mesh>();
    const float half = float(side - 1) / 2;
    for (int j = 0; j < side; ++j)
        for (int i = 0; i < side; ++i)
            mesh->vertices.push_back({(float(i) - half) * spacing, (float(j) - half) * spacing, 0});
    for (int j = 0; j + 1 < side; ++j)
        for (int i = 0; i + 1 < side; ++i) {
            // Vertices are stored row by row, so corner + side is the neighbour in the next row.
            // Both triangles share the diagonal and wind the same way; for a side of 2 they are 0,
            // 3, 2 and 0, 1, 3.
            const int corner = j * side + i;
            mesh->triangles.insert(mesh->triangles.end(),
                                   {corner, corner + side + 1, corner + side, corner, corner + 1, corner + side + 1});
        }
    return mesh;
}

/// Only its bounds matter to a hole marker.
std::shared_ptr<Mesh> BoxShape(Vec3 halfSize) {
    auto mesh = std::make_shared<Mesh>();
    mesh->vertices = {-halfSize, halfSize};
    return mesh;
}

} // namespace

ExcavatorTest::ExcavatorTest() {
    DefineLayers();
    Object::Create("Events").Add<QlEventSystem>().eventsList = &Named::AllEvents();
}

BuildingGround& ExcavatorTest::MakePit(int side) {
    // Hidden until all parts and settings are in place, so that nothing starts half configured.
    Object& site = Object::Create("Site").At(kTown).Hidden();
    Object& marker = site.Child("Hole");
    marker.Add<BoxCollider>().SetTrigger(true);
    // A quarter of a spacing more, so that rounding leaves no vertex of the square out.
    const float half = kHoleHalfSide + kSpacing / 4;
    // Half is 1.625 m, which takes in the vertices at 1.5 m and leaves out those at 2 m: 7 by 7
    // vertices in all.
    marker.Add<MeshRenderer>(BoxShape({half, 1, half}));
    marker.Add<HoleBounds>();

    // The quarter turn lays the grid flat, with its front faces upwards.
    Object& ground = site.Child("Pit").Turned({-90, 0, 0}).OnLayer(layers::kBuilding);
    ground.Add<MeshRenderer>(GridMesh(side, kSpacing));
    Object& colliders = ground.Child("Colliders").Tagged("DiggingGround");
    auto& made = ground.Add<BuildingGround>();
    made.usePartingSystem = true;
    made.rotateGroundForDigging = false;
    made.readGroundSO = false;
    made.linkOnlyDiggable = false;
    made.maxHoleDepth = kHoleDepth;
    made.boundsParent = site;
    made.colliderContainer = colliders;
    pit = made;
    site.SetActive(true);
    // Init follows only after the ground reports itself ready. An ASSERT cannot be used in a
    // function that returns a value.
    EXPECT_TRUE(WaitUntil([&] { return made.isReady; }, 1));
    made.Init();
    return made;
}

Excavator& ExcavatorTest::MakeExcavator(Vec3 at, const Template& machine, float machineSize) {
    size = machineSize;
    // The slab is 2 m thick and centred a metre down, so its top is level with the given point.
    if (!pit) Object::Create("Slab").At(at + kDown).OnLayer(layers::kGround).Add<BoxCollider>(Vec3{60, 2, 60});
    const Template& made = machine ? machine : fleet::CompactExcavatorMachine();
    excavator = made.Instantiate(Pose{at + Vec3{0, fleet::kPivotHeight, 0}, {}}).Get<Excavator>();
    bucket = excavator->scoop;
    Wait(1); // Settles on its tracks.
    // Work mode comes after settling, because it gives the chassis its work mass and pins it where
    // it stands.
    excavator->ReceiveInput("ChangeMode", 1);
    return *excavator;
}

void ExcavatorTest::Hold(std::string_view action, float value, float seconds) {
    excavator->ReceiveInput(std::string(action), value);
    Wait(seconds);
    excavator->ReceiveInput(std::string(action), 0);
}

bool ExcavatorTest::HoldUntil(std::string_view action, float value, const std::function<bool()>& done, float seconds) {
    excavator->ReceiveInput(std::string(action), value);
    const bool reached = WaitUntil(done, seconds);
    // Released on a timeout too, so that the next move never starts with this control still held.
    excavator->ReceiveInput(std::string(action), 0);
    return reached;
}

float ExcavatorTest::Reach() const {
    const Vec3 ring = excavator->body->position(), teeth = bucket->endOfScoop->position();
    // Height is left out: teeth 3 m to the side, 4 m ahead and any depth below the ring are 5 m
    // away.
    return Distance(Vec2{ring.x, ring.z}, Vec2{teeth.x, teeth.z});
}

float ExcavatorTest::TeethHeight() const { return bucket->endOfScoop->position().y - kTown.y; }

void ExcavatorTest::SwingTo(float degrees) {
    const float sign = degrees > excavator->chasisRotation ? 1.0f : -1.0f;
    // The sign lets one test serve both directions: going from 0 to -18 it is -1, and the test
    // holds once the angle is -18 or less. The swing does not look for a shorter way across the
    // half turn, where the angle wraps.
    HoldUntil("Rotation", sign, [&] { return sign * (excavator->chasisRotation - degrees) >= 0; });
    Wait(0.3f); // The body catches up with its target.
}

void ExcavatorTest::ReachTo(float metres) {
    constexpr float kClose = 0.1f;
    // Close enough already, so the arm is not nudged back and forth over a few centimetres.
    if (std::abs(Reach() - metres) < kClose) return;
    const float sign = Reach() < metres ? 1.0f : -1.0f;
    HoldUntil(
        "SmallArm", sign, [&] { return sign * (Reach() - metres) >= 0; }, 4);
}

void ExcavatorTest::DigOneLoad() {
    constexpr float kTeethDown = 125;           ///< Degrees of tilt.
    constexpr float kDepth = -0.9f, kClear = 2; ///< Metres of the teeth under and over the ground.
    // Tipping comes first, since the soil blocks it later. The arm then goes down in two stages,
    // to contact and on to 0.9 m, just short of the hole's 1 m floor.
    HoldUntil(
        "Bucket", 1, [&] { return bucket->lastAngle >= kTeethDown; }, 4);
    HoldUntil(
        "BigArm", 1, [&] { return bucket->IsInGround(); }, 4);
    HoldUntil(
        "BigArm", 1, [&] { return TeethHeight() < kDepth; }, 3);
    // Curling raises the angle. Stopping a degree early avoids waiting for a limit that may never
    // be met exactly.
    HoldUntil(
        "Bucket", -1, [&] { return excavator->angleShovel >= excavator->bucketMaxAngle - 1; }, 6);
    HoldUntil(
        "BigArm", -1, [&] { return !bucket->IsInGround() && TeethHeight() > kClear; }, 6);
}

void ExcavatorTest::DumpOneLoad(float heapAngle) {
    // Kept so that the last swing returns to the spot being dug.
    const float digAngle = excavator->chasisRotation;
    SwingTo(heapAngle);
    HoldUntil(
        "Bucket", 1, [&] { return excavator->angleShovel <= excavator->bucketMinAngle + 1; }, 6);
    // Soil takes time to run out; the wait ends below a tenth of the capacity or after 3 s.
    WaitUntil([&] { return bucket->curQuantity() < 0.1f * bucket->capacity; }, 3);
    HoldUntil(
        "Bucket", -1, [&] { return excavator->angleShovel >= 0; }, 4);
    SwingTo(digAngle);
}

} // namespace bw
