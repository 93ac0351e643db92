#include "content/models/dumptruck/dump_truck.h"

#include "content/models/machine/fittings.h"
#include "content/models/machine/ram_linkage.h"
#include "content/models/machine/truck_wheels.h"
#include "engine/render/lod_group.h"
#include "engine/render/mesh_renderer.h"

namespace bw::models::dumptruck {
namespace {

using namespace palette;

// Metres, from the ground under the middle of the truck.
constexpr float kSubframe = 0.16f;   ///< The tub's runners on the frame.
constexpr float kFloor = 0.08f;      ///< Steel plate.
constexpr float kWall = 0.06f;
constexpr float kSideHeight = 1.15f; ///< Inside the tub.
constexpr float kFrontHeight = 1.45f;
constexpr float kCanopy = 0.9f; ///< How far the guard reaches forwards over the cab.
constexpr Color kTubPaint = Glossy(kDarkSteel);
constexpr float kCoarseShare = 0.25f, kFineHeight = 0.08f, kCoarseHeight = 0.005f;

struct TubFrame {
    float length, half, floor; ///< Along z from the hinge, across, and the hinge's height.
};

TubFrame TubOf(const TruckShape& truck) {
    return {truck.bodyFront() - truck.rear - 0.1f, truck.width / 2 - 0.02f, truck.deck() + kSubframe};
}

/// The tub in its own space: the hinge at the origin, the floor on y = 0, the front at +z.
MeshPtr TubMesh() {
    return Cached("dump truck tub", [](Model& m) {
        const TubFrame tub = TubOf(Shape());
        const float top = kFloor + kSideHeight, front = tub.length;
        m.Block({-tub.half, 0, 0.05f}, {tub.half, kFloor, front}, kTubPaint, 0.02f);
        m.Mirrored([&] {
            // Sides that flare a little, stiffened by ribs outside and a rail along the top.
            m.Loft({{tub.half - kWall, kFloor, 0.05f}, {tub.half, kFloor, 0.05f}, {tub.half, kFloor, front},
                    {tub.half - kWall, kFloor, front}},
                   {{tub.half - kWall + 0.05f, top, 0.05f}, {tub.half + 0.05f, top, 0.05f},
                    {tub.half + 0.05f, top, front}, {tub.half - kWall + 0.05f, top, front}},
                   kTubPaint);
            m.Box({tub.half + 0.07f, top - 0.05f, front / 2}, {0.06f, 0.1f, front}, kCharcoal, 0.01f);
            m.Row(5, {0, 0, (front - 0.6f) / 4}, [&] {
                m.Beam({tub.half + 0.03f, kFloor, 0.35f}, {tub.half + 0.08f, top - 0.1f, 0.35f}, {0.06f, 0.06f},
                       kTubPaint.Shaded(0.85f));
            });
            m.Box({tub.half - 0.3f, -0.05f, front / 2}, {0.14f, 0.1f, front - 0.2f}, kCharcoal, Model::kSharp);
        });
        // The front wall rises higher, and a guard over the cab keeps spilt dirt off its roof.
        m.Block({-tub.half, kFloor, front - kWall}, {tub.half + 0.05f, kFloor + kFrontHeight, front}, kTubPaint, 0.02f);
        m.Loft({{-tub.half, kFloor + kFrontHeight - 0.06f, front - kWall}, {tub.half, kFloor + kFrontHeight - 0.06f, front - kWall},
                {tub.half, kFloor + kFrontHeight, front - kWall}, {-tub.half, kFloor + kFrontHeight, front - kWall}},
               {{-tub.half, kFloor + kFrontHeight + 0.08f, front + kCanopy}, {tub.half, kFloor + kFrontHeight + 0.08f, front + kCanopy},
                {tub.half, kFloor + kFrontHeight + 0.12f, front + kCanopy}, {-tub.half, kFloor + kFrontHeight + 0.12f, front + kCanopy}},
               kTubPaint);
        m.Row(4, {0.55f, 0, 0}, [&] {
            m.Beam({-0.83f, kFloor + 0.2f, front + 0.01f}, {-0.83f, kFloor + kFrontHeight - 0.1f, front + 0.01f},
                   {0.08f, 0.05f}, kTubPaint.Shaded(0.85f));
        });
        AddHazardStripes(m, {0, kFloor + kFrontHeight + 0.1f, front + kCanopy + 0.005f}, kForward,
                         {tub.half * 2 - 0.2f, 0.05f});
        // The hinge's brackets at the rear, and the tailgate's pivots on the sides' upper corners.
        m.Mirrored([&] {
            m.Box({0.5f, -0.05f, 0.1f}, {0.12f, 0.2f, 0.24f}, kCharcoal, Model::kSharp);
            AddPin(m, {0.5f, -0.08f, 0.1f}, 0.2f, 0.05f);
            m.Box({tub.half + 0.06f, top - 0.08f, 0.06f}, {0.08f, 0.16f, 0.16f}, kCharcoal, Model::kSharp);
        });
        m.DarkenTowards(-0.1f, 0.6f, 0.8f);
    });
}

/// Hangs from its top edge at the origin, and closes the tub's rear below it.
MeshPtr TailgateMesh() {
    return Cached("dump truck tailgate", [](Model& m) {
        const TubFrame tub = TubOf(Shape());
        const float height = kSideHeight + kFloor;
        m.Block({-tub.half + 0.02f, -height, -kWall}, {tub.half - 0.02f, 0, 0}, kTubPaint, 0.015f);
        for (const float y : {-0.3f, -0.75f})
            m.Box({0, y, -kWall - 0.03f}, {tub.half * 2 - 0.1f, 0.08f, 0.05f}, kTubPaint.Shaded(0.85f), Model::kSharp);
        m.Mirrored([&] { m.Box({tub.half - 0.25f, -height + 0.12f, -kWall - 0.06f}, {0.1f, 0.16f, 0.1f}, kCharcoal); });
        AddHazardStripes(m, {0, -height + 0.18f, -kWall - 0.06f}, kBack, {tub.half * 2 - 0.7f, 0.14f});
    });
}

MeshPtr Body() {
    return Cached("dump truck body", [](Model& m) {
        const TruckShape truck = Shape();
        AddTruck(m, truck);
        const TubFrame tub = TubOf(truck);
        // Runners for the tub, the hinge's posts at the rear, and the rear under-run bar.
        m.Mirrored([&] {
            m.Block({0.42f, truck.deck(), truck.rear + 0.1f}, {0.6f, truck.deck() + kSubframe - 0.02f, truck.bodyFront()},
                    kCharcoal, 0.01f);
            m.Box({0.5f, truck.deck() + kSubframe / 2, truck.rear + 0.2f}, {0.16f, 0.3f, 0.3f}, kCharcoal, Model::kSharp);
            m.Beam({0.7f, 0.5f, truck.rear + 0.05f}, {0.5f, truck.deck(), truck.rear + 0.3f}, {0.06f, 0.06f}, kCharcoal);
        });
        m.Block({-tub.half + 0.2f, 0.45f, truck.rear - 0.06f}, {tub.half - 0.2f, 0.58f, truck.rear + 0.04f}, kCharcoal,
                0.02f);
        AddHazardStripes(m, {0, 0.515f, truck.rear - 0.065f}, kBack, {tub.half * 2 - 0.5f, 0.11f});
        m.DarkenTowards(0, 1.1f, 0.75f);
    });
}

} // namespace

TruckShape Shape() {
    return {.front = 4.1f,
            .rear = -3.9f,
            .width = 2.5f,
            .wheelRadius = 0.55f,
            .axles = {2.85f, -1.35f, -2.75f},
            .cabHeight = 3.05f,
            .color = palette::kYellow};
}

Tub LoadSpace() {
    const TruckShape truck = Shape();
    const TubFrame tub = TubOf(truck);
    const float rear = truck.rear + 0.1f;
    return {{-tub.half + kWall, tub.floor + kFloor, rear + kWall},
            {tub.half - kWall, tub.floor + kFloor + kSideHeight, rear + tub.length - kWall}};
}

void BuildDumpTruck(Object& root) {
    const TruckShape truck = Shape();
    const TubFrame tub = TubOf(truck);
    Object& body = root.Child(std::string(kBody));
    body.Add<MeshRenderer>(Body());
    Object& tipper = root.Child(std::string(kTipper)).At({0, tub.floor, truck.rear + 0.1f});
    tipper.Add<MeshRenderer>(TubMesh());
    tipper.Child(std::string(kTailgate)).At({0, kFloor + kSideHeight, 0.05f}).Add<MeshRenderer>(TailgateMesh());
    // A telescopic ram behind the cab lifts the tub's front. It is fitted half raised, so that its stroke spans the
    // whole tip, and sinks between the runners when the tub is down.
    tipper.transform().SetLocalEuler({-kTipAngle * 0.45f, 0, 0});
    AddRam(root, {0, truck.deck() - 0.5f, truck.bodyFront() - 0.3f}, tipper, {0, -0.02f, tub.length - 0.9f}, 0.12f,
           std::string(kRam));
    tipper.transform().SetLocalEuler({0, 0, 0});
    AddTruckWheels(root, truck);
    AddCoarseLevel(root, kCoarseShare, kFineHeight, kCoarseHeight);
}

Template DumpTruck() { return {"DumpTruck", BuildDumpTruck}; }

} // namespace bw::models::dumptruck
