#include "content/models/boxtruck/box_truck.h"

#include "content/models/machine/fittings.h"
#include "content/models/machine/truck_wheels.h"
#include "engine/render/lod_group.h"
#include "engine/render/mesh_renderer.h"

namespace bw::models::boxtruck {
namespace {

using namespace palette;

// Metres, from the ground under the middle of the truck.
constexpr float kFloorDepth = 0.14f; ///< Of the box's floor, on the frame.
constexpr float kBoxTop = 3.5f;
constexpr float kRoofDepth = 0.12f;
constexpr float kPost = 0.09f; ///< Square corner posts.
constexpr float kDoorDepth = 0.05f;
constexpr float kDoorGap = 0.015f;   ///< Between a door and what it shuts against.
constexpr float kRibSpacing = 0.55f; ///< Of the stiffening ribs on the doors.
constexpr Color kBoxPaint = kOffWhite;
constexpr Color kDoorPaint = kOffWhite;
/// Beyond some forty metres a quarter of the triangles do, and at a few hundred it is too small to draw.
constexpr float kCoarseShare = 0.25f, kFineHeight = 0.08f, kCoarseHeight = 0.005f;

struct Box {
    float front, rear, half, floor, roof; ///< `floor` is its top, `roof` its underside.
};

Box BoxOf(const TruckShape& truck) {
    return {truck.bodyFront(), truck.rear + 0.12f, truck.width / 2, truck.deck() + kFloorDepth, kBoxTop - kRoofDepth};
}

/// Floor, front wall, roof and corner posts: what stays when the doors open.
void AddShell(Model& m, const TruckShape& truck) {
    const Box box = BoxOf(truck);
    m.Block({-box.half, truck.deck(), box.rear}, {box.half, box.floor, box.front}, kCharcoal, 0.02f);
    m.Panel({0, box.floor + 0.002f, (box.front + box.rear) / 2}, kUp,
            {box.half * 2 - 0.1f, box.front - box.rear - 0.1f}, kWood);
    m.Block({-box.half, box.floor, box.front - 0.1f}, {box.half, box.roof, box.front}, kBoxPaint, 0.03f);
    m.Block({-box.half - 0.02f, box.roof, box.rear - 0.02f}, {box.half + 0.02f, kBoxTop, box.front + 0.02f}, kBoxPaint,
            0.04f);
    m.Mirrored([&] {
        for (const float z : {box.rear, box.front - 0.1f - kPost})
            m.Block({box.half - kPost, box.floor, z}, {box.half, box.roof, z + kPost}, kSteel, 0.01f);
        // Amber markers at the top corners, red ones behind.
        AddLamp(m, {box.half - 0.12f, kBoxTop - 0.06f, box.front + 0.02f}, kForward, {0.1f, 0.05f}, kAmber);
        AddLamp(m, {box.half - 0.12f, kBoxTop - 0.06f, box.rear - 0.02f}, kBack, {0.1f, 0.05f}, kTailLamp);
        AddLamp(m, {box.half + 0.02f, box.floor - 0.06f, (box.front + box.rear) / 2}, kRight, {0.08f, 0.04f}, kAmber);
    });
    // A spoiler over the cab, which also makes the outline read as a box truck from afar.
    const float cabTop = truck.cabHeight, nose = truck.front - 0.5f;
    m.Loft({{-box.half + 0.1f, cabTop, nose},
            {box.half - 0.1f, cabTop, nose},
            {box.half - 0.1f, cabTop, box.front},
            {-box.half + 0.1f, cabTop, box.front}},
           {{-box.half + 0.1f, cabTop + 0.04f, nose + 0.1f},
            {box.half - 0.1f, cabTop + 0.04f, nose + 0.1f},
            {box.half - 0.1f, kBoxTop - 0.1f, box.front + 0.05f},
            {-box.half + 0.1f, kBoxTop - 0.1f, box.front + 0.05f}},
           Glossy(kYellow));
}

/// The rear under-run bar and the ladder up to the back door's sill.
void AddRear(Model& m, const TruckShape& truck) {
    const Box box = BoxOf(truck);
    m.Block({-box.half + 0.15f, 0.42f, box.rear - 0.08f}, {box.half - 0.15f, 0.56f, box.rear + 0.02f}, kCharcoal,
            0.02f);
    AddHazardStripes(m, {0, 0.49f, box.rear - 0.085f}, kBack, {box.half * 2 - 0.4f, 0.12f});
    m.Mirrored([&] {
        m.Beam({0.75f, 0.5f, box.rear - 0.03f}, {0.55f, truck.deck(), box.rear + 0.2f}, {0.06f, 0.06f}, kCharcoal);
    });
    AddSteps(m, {-box.half + 0.45f, truck.deck() - 0.02f, box.rear - 0.05f}, 2, 0.36f);
}

/// A door hangs from its hinge, and its ribs face the way it opens: +x or +z of its own, after the half turn.
MeshPtr SideDoor(float length, float height, float outward) {
    return Cached(MeshKey("box truck side door", length, height, outward), [=](Model& m) {
        m.Block({-kDoorDepth / 2, -height, -length / 2}, {kDoorDepth / 2, 0, length / 2}, kDoorPaint, 0.015f);
        const float face = outward * (kDoorDepth / 2 + 0.015f);
        for (float z = -length / 2 + kRibSpacing / 2; z < length / 2; z += kRibSpacing)
            m.Box({face, -height / 2, z}, {0.03f, height - 0.1f, 0.05f}, kDoorPaint.Shaded(0.92f), Model::kSharp);
        m.Box({face, -height + 0.1f, 0}, {0.032f, 0.2f, length - 0.04f}, Glossy(kYellow), Model::kSharp);
        AddBadge(m, {face + outward * 0.016f, -height * 0.45f, 0}, {outward, 0, 0}, 0.9f, Glossy(kYellow));
        for (const float z : {-length / 3, length / 3})
            m.Box({face + outward * 0.02f, -height + 0.35f, z}, {0.04f, 0.06f, 0.24f}, kCharcoal, Model::kSharp);
        m.Cylinder({0, 0, -length / 2}, {0, 0, length / 2}, 0.03f, kSteel, 6);
    });
}

MeshPtr BackDoor(float width, float height) {
    return Cached(MeshKey("box truck back door", width, height), [=](Model& m) {
        m.Block({-width / 2, -height, -kDoorDepth / 2}, {width / 2, 0, kDoorDepth / 2}, kDoorPaint, 0.015f);
        const float face = kDoorDepth / 2 + 0.015f;
        for (const float x : {-width / 4, width / 4})
            m.Box({x, -height / 2, face}, {0.05f, height - 0.1f, 0.03f}, kDoorPaint.Shaded(0.92f), Model::kSharp);
        AddHazardStripes(m, {0, -height + 0.12f, face + 0.016f}, {0, 0, 1}, {width - 0.1f, 0.16f});
        m.Box({0, -height + 0.45f, face + 0.02f}, {0.5f, 0.05f, 0.04f}, kCharcoal, Model::kSharp);
        m.Cylinder({-width / 2, 0, 0}, {width / 2, 0, 0}, 0.03f, kSteel, 6);
    });
}

void AddDoors(Object& root, const TruckShape& truck) {
    const Box box = BoxOf(truck);
    const float height = box.roof - box.floor - kDoorGap;
    const float length = box.front - 0.1f - kPost - box.rear - kPost - 2 * kDoorGap;
    const float middle = (box.front - 0.1f + box.rear) / 2;
    const float side = box.half - kDoorDepth / 2;
    for (const bool left : {true, false}) {
        Object& hinge = root.Child(left ? "LeftHinge" : "RightHinge")
                            .At({left ? -side : side, box.roof, middle})
                            .Turned({0, 180, 0});
        // After the half turn, the left side's outside is +x of its own, and the right side's is -x.
        hinge.Child(std::string(left ? kLeftDoor : kRightDoor))
            .Add<MeshRenderer>(SideDoor(length, height, left ? 1.f : -1.f));
    }
    Object& hinge = root.Child("BackHinge").At({0, box.roof, box.rear + kDoorDepth / 2}).Turned({0, 180, 0});
    hinge.Child(std::string(kBackDoor)).Add<MeshRenderer>(BackDoor(box.half * 2 - 2 * kPost - 2 * kDoorGap, height));
}

MeshPtr Body() {
    return Cached("box truck body", [](Model& m) {
        const TruckShape truck = Shape();
        AddTruck(m, truck);
        AddShell(m, truck);
        AddRear(m, truck);
        m.DarkenTowards(0, 1.1f, 0.75f);
    });
}

} // namespace

TruckShape Shape() { return {.front = 3.5f, .rear = -3.9f, .wheelRadius = 0.48f, .axles = {2.2f, -1.95f}}; }

LoadSpace Space() {
    const Box box = BoxOf(Shape());
    return {{-box.half + kPost, box.floor, box.rear + kPost}, {box.half - kPost, box.roof, box.front - 0.1f}};
}

void BuildBoxTruck(Object& root) {
    root.Child(std::string(kBody)).Add<MeshRenderer>(Body());
    AddDoors(root, Shape());
    AddTruckWheels(root, Shape());
    AddCoarseLevel(root, kCoarseShare, kFineHeight, kCoarseHeight);
}

Template BoxTruck() { return {"BoxTruck", BuildBoxTruck}; }

} // namespace bw::models::boxtruck
