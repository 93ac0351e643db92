#include "content/models/semitractor/semi_tractor.h"

#include "content/models/machine/fittings.h"
#include "content/models/machine/truck_wheels.h"
#include "content/models/machine/wheels.h"
#include "engine/render/lod_group.h"
#include "engine/render/mesh_renderer.h"

namespace bw::models::semitractor {
namespace {

using namespace palette;

constexpr float kPlateRadius = 0.45f, kPlateDepth = 0.08f;
constexpr float kCoarseShare = 0.25f, kFineHeight = 0.08f, kCoarseHeight = 0.005f;

/// The plinth that raises the fifth wheel, the walkway behind the cab, and what hangs off the frame.
MeshPtr Body() {
    return Cached("semi tractor body", [](Model& m) {
        const TruckShape truck = Shape();
        AddTruck(m, truck);
        const float deck = truck.deck(), plinthTop = kFifthWheelTop.y - kPlateDepth;
        // A welded box plinth on the rails, braced fore and aft.
        m.Block({-0.55f, deck, kFifthWheelTop.z - 0.5f}, {0.55f, plinthTop, kFifthWheelTop.z + 0.5f}, kCharcoal, 0.03f);
        m.Mirrored([&] {
            m.Beam({0.5f, deck, kFifthWheelTop.z + 1.0f}, {0.5f, plinthTop - 0.1f, kFifthWheelTop.z + 0.45f},
                   {0.08f, 0.08f}, kCharcoal);
            AddMudguard(m, truck.hub(1), truck.hub(1), truck.wheelRadius, truck.tyreWidth() + 0.1f, kCharcoal);
        });
        // The walkway and the air and power lines that reach back to a trailer.
        const float behindCab = truck.front - truck.cabLength - 0.15f;
        m.Block({-truck.width / 2 + 0.2f, deck + 0.02f, behindCab - 0.6f}, {truck.width / 2 - 0.2f, deck + 0.06f, behindCab},
                kDarkSteel, Model::kSharp);
        m.Tube({{0.25f, deck + 0.06f, behindCab - 0.3f}, {0.25f, deck + 0.9f, behindCab - 0.4f},
                {0.2f, deck + 0.8f, behindCab - 0.9f}},
               0.025f, kRed);
        m.Tube({{0.05f, deck + 0.06f, behindCab - 0.3f}, {0.05f, deck + 0.95f, behindCab - 0.45f},
                {0.0f, deck + 0.85f, behindCab - 0.95f}},
               0.025f, kBlue);
        m.Mirrored([&] {
            AddExhaust(m, {truck.width / 2 - 0.12f, deck, behindCab - 0.1f}, truck.cabHeight + 0.3f - deck);
        });
        AddTank(m, {-truck.width / 2 + 0.25f, deck - 0.35f, 0.2f}, 1.0f, 0.32f);
        AddTank(m, {truck.width / 2 - 0.25f, deck - 0.4f, -0.1f}, 0.7f, 0.22f, kDarkSteel);
        m.DarkenTowards(0, 1.1f, 0.75f);
    });
}

/// The plate, its slot for the kingpin opening to the rear, and the ramps that lift a trailer's front onto it.
MeshPtr FifthWheel() {
    return Cached("fifth wheel", [](Model& m) {
        m.Cylinder({0, -kPlateDepth, 0}, {0, 0, 0}, kPlateRadius, Glossy(kDarkSteel), 16);
        m.Box({0, 0.002f, -kPlateRadius / 2}, {0.12f, 0.01f, kPlateRadius}, kCharcoal, Model::kSharp);
        m.Mirrored([&] {
            m.Beam({0.22f, -0.005f, -kPlateRadius + 0.05f}, {0.3f, -kPlateDepth - 0.08f, -kPlateRadius - 0.25f},
                   {0.12f, 0.04f}, kDarkSteel);
        });
        m.Cylinder({-kPlateRadius - 0.05f, -0.04f, 0.1f}, {-kPlateRadius - 0.3f, -0.04f, 0.1f}, 0.025f, kRed, 6);
    });
}

} // namespace

TruckShape Shape() {
    return {.front = 3.0f,
            .rear = -3.55f,
            .width = 2.5f,
            .wheelRadius = 0.55f,
            .axles = {1.75f, -2.65f},
            .cabLength = 2.3f,
            .cabHeight = 3.25f,
            .color = palette::kRed};
}

void BuildSemiTractor(Object& root) {
    root.Child(std::string(kBody)).Add<MeshRenderer>(Body());
    root.Child(std::string(kFifthWheel)).At(kFifthWheelTop).Add<MeshRenderer>(FifthWheel());
    AddTruckWheels(root, Shape());
    AddCoarseLevel(root, kCoarseShare, kFineHeight, kCoarseHeight);
}

Template SemiTractor() { return {"SemiTractor", BuildSemiTractor}; }

} // namespace bw::models::semitractor
