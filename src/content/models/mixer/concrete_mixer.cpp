#include "content/models/mixer/concrete_mixer.h"

#include "content/models/machine/fittings.h"
#include "content/models/machine/truck_wheels.h"
#include "engine/render/lod_group.h"
#include "engine/render/mesh_renderer.h"

#include <cmath>

namespace bw::models::mixer {
namespace {

using namespace palette;

constexpr Color kDrumPaint = kOffWhite;
constexpr Color kFinPaint = kYellow;
constexpr int kDrumSides = 20;
constexpr float kDrumRise = 0.62f; ///< Metres that the drum's axis climbs from its front to its mouth.
constexpr float kTroughWidth = 0.5f, kTroughDepth = 0.22f, kSheet = 0.03f;
constexpr float kCoarseShare = 0.25f, kFineHeight = 0.08f, kCoarseHeight = 0.005f;

struct DrumAxis {
    Vec3 front, mouth;
};

DrumAxis AxisOf(const MixerShape& shape) {
    const TruckShape& truck = shape.truck;
    const float front = truck.bodyFront() - 0.05f;
    const float low = truck.deck() + shape.drumRadius * 0.8f;
    const Vec3 start{0, low, front};
    const Vec3 along = Normalized(Vec3{0, kDrumRise, -shape.drumLength});
    return {start, start + along * shape.drumLength};
}

/// The drum as a pear along its axis: a blunt front, a wide belly, and a cone narrowing to the mouth.
void AddDrum(Model& m, const MixerShape& shape) {
    const float r = shape.drumRadius, l = shape.drumLength;
    const Profile line{{0, 0},         {r * 0.45f, 0.02f},     {r * 0.8f, l * 0.06f},  {r * 0.97f, l * 0.2f},
                       {r, l * 0.38f}, {r * 0.94f, l * 0.55f}, {r * 0.62f, l * 0.82f}, {r * 0.36f, l * 0.97f},
                       {r * 0.34f, l}, {r * 0.28f, l}};
    m.Lathe({}, kForward, line, Glossy(kDrumPaint), kDrumSides);
    // A broad band of the company's colour winds about it, as the blades inside do.
    std::vector<Vec3> spiral;
    constexpr int kSteps = 60;
    for (int step = 0; step <= kSteps; ++step) {
        const float t = float(step) / kSteps;
        const float along = l * (0.08f + 0.72f * t);
        const float radius =
            (t < 0.45f ? r * (0.9f + 0.1f * t / 0.45f) : r * (1 - 0.5f * (t - 0.45f) / 0.55f)) + 0.015f;
        const float angle = t * 4.2f * kPi;
        spiral.push_back({std::cos(angle) * radius, std::sin(angle) * radius, along});
    }
    m.Tube(spiral, 0.07f, Glossy(kFinPaint), 6);
    // The rings on which it turns.
    m.Cylinder({0, 0, l * 0.36f}, {0, 0, l * 0.4f}, r + 0.03f, kCharcoal, kDrumSides);
    m.Cylinder({0, 0, l * 0.86f}, {0, 0, l * 0.89f}, r * 0.52f, kCharcoal, kDrumSides);
}

/// The pedestals that hold the drum, the rollers of its rear ring, the hopper, the water tank and the ladder.
void AddDrumFrame(Model& m, const MixerShape& shape) {
    const TruckShape& truck = shape.truck;
    const DrumAxis axis = AxisOf(shape);
    const float deck = truck.deck();
    const float half = truck.width / 2 - 0.15f;
    // The front pedestal carries the drive under the drum's nose.
    m.Block({-0.45f, deck, axis.front.z - 0.35f}, {0.45f, axis.front.y + 0.1f, axis.front.z + 0.2f}, kCharcoal, 0.03f);
    m.Cylinder(axis.front + Vec3{0, 0, 0.3f}, axis.front + Vec3{0, 0, -0.05f}, 0.32f, kDarkSteel, 12);
    // The rear pedestal: two legs and a cross beam under the rear ring.
    const Vec3 ring = Lerp(axis.front, axis.mouth, 0.87f);
    m.Mirrored([&] {
        m.Beam({half, deck, ring.z + 0.3f}, {0.55f, ring.y - 0.2f, ring.z}, {0.14f, 0.14f}, kCharcoal);
        m.Beam({half, deck, ring.z - 0.5f}, {0.55f, ring.y - 0.2f, ring.z}, {0.12f, 0.12f}, kCharcoal);
        m.Cylinder({0.4f, ring.y - shape.drumRadius * 0.5f - 0.1f, ring.z - 0.12f},
                   {0.4f, ring.y - shape.drumRadius * 0.5f - 0.1f, ring.z + 0.12f}, 0.12f, kSteel, 10);
    });
    m.Block({-0.6f, ring.y - 0.35f, ring.z - 0.1f}, {0.6f, ring.y - 0.2f, ring.z + 0.1f}, kCharcoal, 0.02f);

    // The hopper: a funnel over the mouth, open to the plant's spout.
    const Vec3 mouth = HopperMouth(shape);
    const float top = 0.55f, bottom = 0.22f, height = 0.6f;
    m.Loft({{-bottom, mouth.y, mouth.z - bottom},
            {bottom, mouth.y, mouth.z - bottom},
            {bottom, mouth.y, mouth.z + bottom},
            {-bottom, mouth.y, mouth.z + bottom}},
           {{-top, mouth.y + height, mouth.z - top - 0.2f},
            {top, mouth.y + height, mouth.z - top - 0.2f},
            {top, mouth.y + height, mouth.z + top},
            {-top, mouth.y + height, mouth.z + top}},
           kSteel);
    m.Block({-top - 0.03f, mouth.y + height - 0.04f, mouth.z - top - 0.23f},
            {top + 0.03f, mouth.y + height + 0.02f, mouth.z + top + 0.03f}, kCharcoal, 0.01f);
    // The hopper's stand down to the frame.
    m.Mirrored([&] {
        m.Beam({half, deck, truck.rear + 0.35f}, {top, mouth.y + 0.1f, mouth.z}, {0.1f, 0.1f}, kCharcoal);
    });
    // Water tank behind the cab, and a ladder up to the hopper on the left.
    AddTank(m, {half - 0.25f, deck + 0.45f, axis.front.z - 0.05f}, 0.9f, 0.28f, kSteel);
    const float ladderZ = truck.rear + 0.25f;
    for (const float x : {-half - 0.05f, -half + 0.35f})
        m.Beam({x, deck - 0.5f, ladderZ}, {x, mouth.y + height, ladderZ}, {0.05f, 0.05f}, kCharcoal);
    for (float y = deck - 0.3f; y < mouth.y + height; y += 0.35f)
        m.Beam({-half - 0.05f, y, ladderZ}, {-half + 0.35f, y, ladderZ}, {0.04f, 0.04f}, kSteel);
    // Rear lamps under the chute, and the stripes that warn of its swing.
    AddTailLamps(m, truck.tailLamps());
    AddHazardStripes(m, {0, deck - 0.35f, truck.rear - 0.02f}, kBack, {truck.width - 0.4f, 0.14f});
}

/// An open trough, `length` along +y, its floor at z = 0 and its sides rising along +z.
void AddTrough(Model& m, float length, Color paint) {
    const float half = kTroughWidth / 2;
    m.Block({-half, 0, -kSheet}, {half, length, 0}, paint, 0.005f);
    for (const float side : {-1.f, 1.f})
        m.Block({side * half - kSheet / 2, 0, 0}, {side * half + kSheet / 2, length, kTroughDepth}, paint, 0.005f);
    // Ribs under the floor.
    for (float y = 0.15f; y < length; y += 0.4f)
        m.Box({0, y, -kSheet - 0.02f}, {kTroughWidth, 0.05f, 0.04f}, kCharcoal);
}

MeshPtr DrumMesh(const MixerShape& shape) {
    return Cached(MeshKey("mixer drum", shape.drumRadius, shape.drumLength), [&](Model& m) { AddDrum(m, shape); });
}

MeshPtr BodyMesh(const MixerShape& shape) {
    return Cached(MeshKey("mixer body", shape.drumRadius, shape.drumLength, shape.truck.axles.size()), [&](Model& m) {
        AddTruck(m, shape.truck);
        AddDrumFrame(m, shape);
        m.DarkenTowards(0, 1.1f, 0.75f);
    });
}

MeshPtr TroughMesh() {
    return Cached("mixer chute trough", [](Model& m) {
        AddTrough(m, kTroughLength, kDarkSteel);
        // The swivel under the trough's head.
        m.Cylinder({0, 0, -0.2f}, {0, 0, -kSheet}, 0.14f, kCharcoal, 12);
    });
}

/// The wet concrete that runs along a trough's floor while the mixer pours, `length` along +y, or along -y once turned
/// over for the segment. Its texture coordinates
/// run across it, and along it from `fromShare` to `toShare` of the whole chute, for the flow's material to cut and
/// scroll.
void AddStream(Model& m, float length, float fromShare, float toShare) {
    const float half = kTroughWidth / 2 - 0.05f;
    m.Block({-half, 0, 0.005f}, {half, length, 0.06f}, kWetConcrete, 0.02f);
    m.MapUvs([=](Vec3 p) {
        return Vec2{(p.x + half) / (2 * half), fromShare + (toShare - fromShare) * Clamp01(std::abs(p.y) / length)};
    });
}

MeshPtr StreamMesh() {
    return Cached("mixer chute stream", [](Model& m) { AddStream(m, kTroughLength, 0, kTroughShare); });
}

/// The stream on the segment, built as the segment lies folded, so that it shows once the segment is open.
MeshPtr SegmentStreamMesh() {
    return Cached("mixer chute segment stream", [](Model& m) {
        m.At({}, {180, 0, 0}, [&] { AddStream(m, kSegmentLength, kTroughShare, 1); });
    });
}

MaterialPtr FlowMaterial() {
    static const MaterialPtr material = Material::Make({"concrete_flow"});
    return material;
}

MeshPtr SegmentMesh() {
    // Built as it lies folded: back over the trough along -y, upside down.
    return Cached("mixer chute segment", [](Model& m) {
        m.At({}, {180, 0, 0}, [&] { AddTrough(m, kSegmentLength, kYellow); });
        m.Cylinder({-kTroughWidth / 2 - 0.02f, 0, 0}, {kTroughWidth / 2 + 0.02f, 0, 0}, 0.035f, kSteel, 8);
    });
}

} // namespace

void BuildMixer(Object& root, const MixerShape& shape) {
    root.Child("Body").Add<MeshRenderer>(BodyMesh(shape));
    const DrumAxis axis = AxisOf(shape);
    // The drum's own z runs along its axis, rearwards and up to the mouth.
    const float pitch = std::atan2(kDrumRise, shape.drumLength) * kRadToDeg;
    Object& drum = root.Child(std::string(kDrum)).At(axis.front).Turned({-pitch, 180, 0});
    drum.Add<MeshRenderer>(DrumMesh(shape));

    // The chute: its base swings about its own z, which points up.
    Object& base = root.Child(std::string(kChuteBase)).At(ChuteBasePosition(shape)).Turned({-90, 0, 0});
    Object& trough = base.Child(std::string(kTrough));
    trough.Add<MeshRenderer>(TroughMesh());
    trough.Child(std::string(kStream)).Add<MeshRenderer>(StreamMesh(), FlowMaterial()).SetEnabled(false);
    trough.Child(std::string(kTroughLip)).At({0, kTroughLength, 0.05f});
    Object& segment = base.Child(std::string(kSegment)).At({0, kTroughLength, 0});
    segment.Add<MeshRenderer>(SegmentMesh());
    // The lip of the folded segment; unfolded, it lies a segment beyond the trough.
    Object& lip = segment.Child(std::string(kSegmentLip)).At({0, -kSegmentLength, -0.05f});
    lip.SetSiblingIndex(0);
    segment.Child(std::string(kSegmentStream)).Add<MeshRenderer>(SegmentStreamMesh(), FlowMaterial()).SetEnabled(false);
    root.Child(std::string(kHopper)).At(HopperMouth(shape) + Vec3{0, 0.7f, 0});

    AddTruckWheels(root, shape.truck);
    AddCoarseLevel(root, kCoarseShare, kFineHeight, kCoarseHeight);
}

MixerShape Small() {
    return {.truck = {.front = 4.2f,
                      .rear = -4.3f,
                      .width = 2.5f,
                      .wheelRadius = 0.52f,
                      .axles = {3.0f, -1.5f, -2.9f},
                      .cabHeight = 3.0f},
            .drumRadius = 1.12f,
            .drumLength = 4.7f,
            .litres = 8000};
}

MixerShape Big() {
    return {.truck = {.front = 4.6f,
                      .rear = -5.3f,
                      .width = 2.55f,
                      .wheelRadius = 0.54f,
                      .axles = {3.4f, 2.0f, -2.4f, -3.8f},
                      .cabHeight = 3.1f,
                      .color = kOrange},
            .drumRadius = 1.25f,
            .drumLength = 5.9f,
            .litres = 12000};
}

Vec3 ChuteBasePosition(const MixerShape& shape) {
    const DrumAxis axis = AxisOf(shape);
    return {0, axis.mouth.y - shape.drumRadius * 0.55f, shape.truck.rear + 0.1f};
}

Vec3 HopperMouth(const MixerShape& shape) {
    const DrumAxis axis = AxisOf(shape);
    return axis.mouth + Vec3{0, shape.drumRadius * 0.3f, 0.2f};
}

void BuildConcreteMixer(Object& root) { BuildMixer(root, Small()); }
void BuildBigConcreteMixer(Object& root) { BuildMixer(root, Big()); }

} // namespace bw::models::mixer
