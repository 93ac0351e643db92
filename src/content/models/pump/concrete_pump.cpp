#include "content/models/pump/concrete_pump.h"

#include "content/models/machine/fittings.h"
#include "content/models/machine/truck_wheels.h"
#include "engine/render/lod_group.h"
#include "engine/render/mesh_renderer.h"

#include <fmt/core.h>

namespace bw::models::pump {
namespace {

using namespace palette;

constexpr float kCoarseShare = 0.25f, kFineHeight = 0.08f, kCoarseHeight = 0.005f;
constexpr float kTowerZ = 0.9f;    ///< Behind the cab.
constexpr float kSideStep = 0.26f; ///< Each folded section lies this much beside the one before.

MeshPtr BodyMesh() {
    return Cached("pump body", [](Model& m) {
        const TruckShape truck = Shape();
        AddTruck(m, truck);
        const float deck = truck.deck(), half = truck.width / 2;
        // The subframe, the outriggers' boxes and the pump's cylinders along the deck.
        m.Block({-half + 0.1f, deck, truck.rear + 0.9f}, {half - 0.1f, deck + 0.3f, kTowerZ + 0.9f}, kCharcoal, 0.03f);
        for (const float z : {kTowerZ - 0.2f, truck.rear + 1.4f})
            m.Block({-half - 0.05f, deck - 0.3f, z - 0.25f}, {half + 0.05f, deck + 0.05f, z + 0.25f}, kRed, 0.03f);
        m.Mirrored([&] {
            m.Cylinder({0.45f, deck + 0.45f, truck.rear + 1.0f}, {0.45f, deck + 0.45f, kTowerZ - 0.8f}, 0.16f, kChrome,
                       10);
            AddHazardStripes(m, {half + 0.06f, deck - 0.12f, kTowerZ - 0.2f}, kRight, {0.45f, 0.14f});
        });
        // The hopper, open above, with its grate.
        const Vec3 mouth = HopperMouth();
        m.Loft({{-0.35f, deck + 0.2f, mouth.z - 0.3f},
                {0.35f, deck + 0.2f, mouth.z - 0.3f},
                {0.35f, deck + 0.2f, mouth.z + 0.3f},
                {-0.35f, deck + 0.2f, mouth.z + 0.3f}},
               {{-0.7f, mouth.y, mouth.z - 0.55f},
                {0.7f, mouth.y, mouth.z - 0.55f},
                {0.7f, mouth.y, mouth.z + 0.55f},
                {-0.7f, mouth.y, mouth.z + 0.55f}},
               kSteel);
        AddTailLamps(m, truck.tailLamps());
        m.DarkenTowards(0, 1.1f, 0.75f);
    });
}

MeshPtr TowerMesh() {
    return Cached("pump tower", [](Model& m) {
        m.Cylinder({0, 0, 0}, {0, 0.5f, 0}, 0.6f, kCharcoal, 16);
        m.Block({-0.45f, 0.5f, -0.45f}, {0.45f, 1.9f, 0.45f}, kRed, 0.05f);
        AddBadge(m, {0, 1.2f, 0.452f}, kForward, 0.3f, kOffWhite);
    });
}

/// A section reaching `length` along -y, its hinge at the origin about z.
MeshPtr SectionMesh(float length, float depth, Color paint) {
    return Cached(MeshKey("pump boom", length, depth, paint), [=](Model& m) {
        m.Block({-depth / 2, -length, -0.12f}, {depth / 2, 0.1f, 0.12f}, paint, 0.03f);
        m.Cylinder({0, -0.05f, -0.2f}, {0, -0.05f, 0.2f}, depth * 0.45f, kCharcoal, 10);
        // The delivery pipe along its side.
        m.Cylinder({depth / 2 + 0.07f, -length + 0.1f, 0}, {depth / 2 + 0.07f, 0, 0}, 0.06f, kSteel, 8);
        AddRam(m, {-depth / 2 - 0.08f, -0.1f, 0}, {-depth / 2 - 0.08f, -length * 0.45f, 0}, 0.06f);
    });
}

/// The hopper's grate, hinged along the mouth's front edge and lying over the mouth from there towards the rear.
MeshPtr HopperGrateMesh() {
    return Cached("pump hopper grate", [](Model& m) {
        for (float x = -0.55f; x <= 0.56f; x += 0.22f) m.Beam({x, 0.02f, 0}, {x, 0.02f, -1}, {0.03f, 0.03f}, kCharcoal);
        m.Beam({-0.62f, 0.02f, -0.5f}, {0.62f, 0.02f, -0.5f}, {0.03f, 0.03f}, kCharcoal);
        m.Cylinder({-0.65f, 0.02f, 0}, {0.65f, 0.02f, 0}, 0.035f, kSteel, 8);
    });
}

constexpr float kBeamLength = 1.1f, kBeamDepth = 0.22f, kJackLength = 0.7f, kPadSide = 0.4f;

/// A beam along +x from its inner end, and its jack at the outer end.
MeshPtr OutriggerBeamMesh() {
    return Cached("pump outrigger beam", [](Model& m) {
        m.Block({0, -kBeamDepth / 2, -0.16f}, {kBeamLength, kBeamDepth / 2, 0.16f}, kRed, 0.02f);
        AddHazardStripes(m, {kBeamLength + 0.002f, 0, 0}, kRight, {0.3f, 0.16f});
    });
}

MeshPtr JackMesh() {
    return Cached("pump outrigger jack", [](Model& m) {
        m.Cylinder({0, kBeamDepth / 2, 0}, {0, -kJackLength, 0}, 0.08f, kChrome, 10);
        m.Block({-kPadSide / 2, -kJackLength - 0.06f, -kPadSide / 2}, {kPadSide / 2, -kJackLength, kPadSide / 2},
                kCharcoal, 0.01f);
    });
}

/// The beams' inner ends, in the model's space: in the red boxes across the frame.
Vec3 OutriggerAt(int index) {
    const TruckShape truck = Shape();
    const bool front = index < 2, left = index % 2 == 0;
    const float x = (truck.width / 2 - kBeamLength + 0.05f) * (left ? -1 : 1);
    return {x, truck.deck() - 0.12f, front ? kTowerZ - 0.2f : truck.rear + 1.4f};
}

void AddOutriggers(Object& root) {
    for (int i = 0; i < 4; ++i) {
        const bool left = i % 2 == 0;
        // Each beam's x points away from the truck, so that all four slide out the same way.
        Object& beam = root.Child(std::string(kOutriggers[i])).At(OutriggerAt(i)).Turned({0, left ? 180.f : 0.f, 0});
        beam.Add<MeshRenderer>(OutriggerBeamMesh());
        beam.Child(std::string(kJack)).At({kBeamLength - 0.15f, 0, 0}).Add<MeshRenderer>(JackMesh());
    }
}

MeshPtr HoseMesh() {
    return Cached("pump end hose", [](Model& m) { m.Cylinder({0, 0, 0}, {0, -kHoseLength, 0}, 0.09f, kRubber, 10); });
}

} // namespace

TruckShape Shape() {
    return {.front = 4.4f,
            .rear = -4.7f,
            .width = 2.5f,
            .wheelRadius = 0.52f,
            .axles = {3.2f, -1.5f, -2.9f},
            .cabHeight = 3.0f,
            .color = kRed};
}

float JackDrop() { return OutriggerAt(0).y - kJackLength - 0.06f; }

Vec3 HopperMouth() { return {0, Shape().deck() + 0.95f, Shape().rear + 0.55f}; }

void BuildConcretePump(Object& root) {
    const TruckShape truck = Shape();
    root.Child("Body").Add<MeshRenderer>(BodyMesh());
    Object& tower = root.Child(std::string(kTower)).At({0, truck.deck() + 0.3f, kTowerZ});
    tower.Add<MeshRenderer>(TowerMesh());
    // The mount's z points across the truck, so that every section hinges about its own z.
    Object& mount = tower.Child("BoomMount").At({0, 1.8f, 0}).Turned({0, 90, 0});
    Object* section = &mount.Child(std::string(kBoom1)).Turned({0, 0, 270});
    section->Add<MeshRenderer>(SectionMesh(kLengths[0], 0.42f, kOffWhite));
    for (int i = 0; i < 4; ++i) {
        const float depth = 0.38f - 0.05f * float(i);
        section = &section->Child(std::string(kBooms[i]))
                       .At({0, -kLengths[i], kSideStep * (i % 2 == 0 ? 1.f : -1.f)})
                       .Turned({0, 0, 180});
        section->Add<MeshRenderer>(SectionMesh(kLengths[i + 1], depth, i % 2 == 0 ? kYellow : kOffWhite));
    }
    Object& end = section->Child(std::string(kHoseEnd)).At({0, -kLengths[4], 0}).Turned(kHoseFolded);
    Object& hose = end.Child(std::string(kHose));
    hose.transform().SetLocalRotation(Inverse(Quat::Euler(kHoseFolded)));
    hose.Add<MeshRenderer>(HoseMesh());
    hose.Child(std::string(kPourMount)).At({0, -kHoseLength, 0});
    Object& hopper = root.Child(std::string(kHopper)).At(HopperMouth());
    hopper.Child(std::string(kGrate)).At({0, 0, 0.5f}).Add<MeshRenderer>(HopperGrateMesh());
    AddOutriggers(root);
    AddTruckWheels(root, truck);
    AddCoarseLevel(root, kCoarseShare, kFineHeight, kCoarseHeight);
}

} // namespace bw::models::pump
