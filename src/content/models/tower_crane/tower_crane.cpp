/*
 * Draws a tower crane part by part in code and hangs the parts in a tree whose joints can be
 * moved. Each mesh function hands `Cached` a name and a lambda that draws one part about its own
 * origin, and `Part` turns such a mesh into a child. `BuildTowerCrane` nests jib under head and
 * trolley under jib, so slewing the head carries everything above the mast. A second child of the
 * root holds the crane as delivered. Several offsets appear both in a mesh and in the tree, so a
 * change to one often needs the other.
 */
#include "content/models/tower_crane/tower_crane.h"

#include "content/models/machine/cabs.h"
#include "content/models/machine/fittings.h"
#include "content/models/palette.h"
#include "engine/render/lod_group.h"
#include "engine/render/mesh_renderer.h"

namespace bw::models::tower_crane {
namespace {

using namespace palette;

constexpr float kMastSide = 1.6f;
constexpr float kChord = 0.07f;
constexpr float kJibDepth = 1.3f, kJibWidth = 1.1f;
constexpr float kCounterJib = 9;
constexpr int kMastBays = 11;
constexpr Color kPaint = Glossy(kYellow);
constexpr Color kWeight = kConcrete;
// The last height is below the 0.008 of the traffic's cars, so the crane is still drawn at a size
// at which a car has vanished.
constexpr float kCoarseShare = 0.3f, kFineHeight = 0.05f, kCoarseHeight = 0.003f;

MeshPtr Foot() {
    return Cached("tower crane foot", [](Model& m) {
        m.Box({0, 0.4f, 0}, {4.2f, 0.8f, 4.2f}, kConcrete, 0.06f);
        m.Box({0, 0.9f, 0}, {2.2f, 0.2f, 2.2f}, kDarkSteel, 0.03f);
        // Starts at y = 1, on top of the concrete (0 to 0.8 m) and the steel base (0.8 to 1 m).
        // The 21 m left up to `kMastHeight` make 11 bays of about 1.9 m.
        m.Lattice({0, 1, 0}, {0, kMastHeight, 0}, {kMastSide, kMastSide}, kMastBays, kChord, kPaint);
        // A ladder up one face of the mast.
        m.Beam({kMastSide / 2 + 0.15f, 1, 0.2f}, {kMastSide / 2 + 0.15f, kMastHeight, 0.2f}, {0.04f, 0.04f}, kCharcoal);
        m.Beam({kMastSide / 2 + 0.15f, 1, -0.2f}, {kMastSide / 2 + 0.15f, kMastHeight, -0.2f}, {0.04f, 0.04f},
               kCharcoal);
        m.DarkenTowards(0, 1.2f, 0.7f);
    });
}

MeshPtr HeadBody() {
    return Cached("tower crane head", [](Model& m) {
        m.Cylinder({0, 0, 0}, {0, 0.5f, 0}, 1.1f, kDarkSteel, 14);
        // Its top, 0.8 + 0.6 / 2 = 1.1, is where the peak starts and where `BuildTowerCrane` sets
        // the jib, so these heights must move together.
        m.Box({0, 0.8f, 0}, {2, 0.6f, 2}, kPaint, 0.05f);
        // The cab, to the jib's left, and the peak with its ties.
        m.At({-1.3f, 0.55f, 0.9f}, [&] { AddOperatorCab(m, {.size = {1.1f, 1.7f, 1.5f}, .color = kOffWhite}); });
        m.Lattice({0, 1.1f, 0}, {0, 6.5f, 0}, {1.0f, 1.0f}, 4, kChord, kPaint);
        // The ties are drawn in the head's space, so the jib's own offset of 1.1 is added to its
        // depth: 1.3 + 1.1 = 2.4 m, the jib's top. They stay joined only while the jib keeps that
        // place on the head.
        m.Tube({{0, 6.4f, 0}, {0, kJibDepth + 1.1f, kJibLength * 0.62f}}, 0.05f, kCharcoal, 5);
        m.Tube({{0, 6.4f, 0}, {0, kJibDepth + 1.1f, -kCounterJib + 0.6f}}, 0.05f, kCharcoal, 5);
        AddLamp(m, {-1.3f, 1.9f, 1.66f}, kForward, {0.2f, 0.12f});
    });
}

MeshPtr JibBody() {
    return Cached("tower crane jib", [](Model& m) {
        // Three chords: a triangle pointing up, as tower cranes' jibs are.
        const auto triangle = [&](float from, float to, float depth, int bays) {
            // Centred at half the depth, so the underside lies at y = 0 whatever the depth, and
            // jib and counter-jib run level below.
            m.Lattice({0, depth / 2, from}, {0, depth / 2, to}, {kJibWidth, depth}, bays, kChord, kPaint);
        };
        triangle(0.8f, kJibLength, kJibDepth, 12);
        triangle(-kCounterJib, -0.8f, kJibDepth * 0.8f, 4);
        // The walkway and the counterweights at the back.
        m.Box({0, 0.02f, -kCounterJib / 2}, {kJibWidth + 0.3f, 0.05f, kCounterJib - 1.6f}, kDarkSteel, Model::kSharp);
        // Slabs 0.5 m thick at steps of 0.55 m, centred from z = -8.4 to -6.75, with 5 cm between
        // them. They hang from y = 0 down to -1.8.
        for (int i = 0; i < 4; ++i)
            m.Box({0, -0.9f, -kCounterJib + 0.6f + 0.55f * float(i)}, {2, 1.8f, 0.5f}, kWeight, 0.03f);
        m.Box({0, 0.5f, -kCounterJib * 0.55f}, {1.3f, 0.9f, 1.2f}, kDarkSteel, 0.04f); // The hoist winch.
        m.Box({0, kJibDepth - 0.2f, kJibLength}, {0.6f, 0.5f, 0.3f}, kRed, 0.03f);       // The tip.
    });
}

MeshPtr TrolleyBody() {
    return Cached("tower crane trolley", [](Model& m) {
        // The frame's top is at 0.05 and the trolley is placed 0.05 below the jib's origin, so the
        // two just meet.
        m.Block({-kJibWidth / 2 - 0.05f, -0.25f, -0.6f}, {kJibWidth / 2 + 0.05f, 0.05f, 0.6f}, kDarkSteel, 0.03f);
        m.Mirrored([&] {
            for (const float z : {-0.4f, 0.4f}) m.Cylinder({kJibWidth / 2 - 0.05f, 0.12f, z}, {kJibWidth / 2 + 0.08f, 0.12f, z}, 0.1f, kCharcoal, 8);
        });
        m.Cylinder({-0.3f, -0.3f, 0}, {0.3f, -0.3f, 0}, 0.18f, kSteel, 10); // The sheaves.
    });
}

MeshPtr RopeMesh() {
    // One metre long, downwards from the origin: the y scale is then the length in metres, and the
    // upper end stays put as it changes.
    return Cached("tower crane rope", [](Model& m) { m.Cylinder({0, 0, 0}, {0, -1, 0}, 0.025f, kCharcoal, 5); });
}

MeshPtr HookBlock() {
    return Cached("tower crane hook", [](Model& m) {
        m.Box({0, -0.25f, 0}, {0.5f, 0.5f, 0.28f}, Glossy(kYellow), 0.05f);
        m.Cylinder({-0.22f, -0.15f, 0}, {0.22f, -0.15f, 0}, 0.18f, kSteel, 10);
        m.Tube({{0, -0.5f, 0}, {0, -0.75f, 0}, {0.13f, -0.86f, 0}, {0.16f, -0.72f, 0}}, 0.045f, kDarkSteel, 6);
    });
}

/// What the dealer brings, laid within one parking bay: two mast sections on timbers with the third on top of them,
/// the jib on timbers of its own beside them, and the weights in front. Wider, it would take the bays on either side.
MeshPtr PackedParts() {
    return Cached("tower crane packed", [](Model& m) {
        constexpr float kTimber = 0.12f, kGap = 0.05f, kMastLength = 6, kPackedJib = 10;
        constexpr float kPair = 2 * kMastSide + kGap;
        // Masts are laid from the left edge and the jib from the right. The pair is 3.25 m wide
        // and spans x from -2.2 to 1.05, the jib 1.1 to 2.2, so only 5 cm is left between them.
        constexpr float kMastsX = -kPackedHalfWidth + kPair / 2, kJibX = kPackedHalfWidth - kJibWidth / 2;
        constexpr float kMastsFrom = -kPackedHalfLength, kMastsTo = kMastsFrom + kMastLength;
        constexpr float kJibFrom = kPackedHalfLength - kPackedJib;
        for (const float z : {kMastsFrom + 0.5f, kMastsFrom + kMastLength / 2, kMastsTo - 0.5f})
            m.Box({kMastsX, kTimber / 2, z}, {kPair, kTimber, 0.2f}, kWood, Model::kSharp);
        for (const float z : {kJibFrom + 0.5f, 0.0f, kPackedHalfLength - 0.5f})
            m.Box({kJibX, kTimber / 2, z}, {kJibWidth, kTimber, 0.2f}, kWood, Model::kSharp);
        // The lower sections' middles are at 0.12 + 0.8 = 0.92 m. The third lies one mast side
        // higher, at 2.52, so it tops out at 3.32, under `kPackedHeight`.
        const float low = kTimber + kMastSide / 2, apart = (kMastSide + kGap) / 2;
        for (const Vec3 at : {Vec3{kMastsX - apart, low, 0}, Vec3{kMastsX + apart, low, 0},
                              Vec3{kMastsX, low + kMastSide, 0}})
            m.Lattice(at.WithZ(kMastsFrom), at.WithZ(kMastsTo), {kMastSide, kMastSide}, 3, kChord, kPaint);
        const float jibY = kTimber + kJibDepth / 2;
        m.Lattice({kJibX, jibY, kJibFrom}, {kJibX, jibY, kPackedHalfLength}, {kJibWidth, kJibDepth}, 6, kChord, kPaint);
        for (int i = 0; i < 2; ++i)
            m.Box({kMastsX, 0.45f, kMastsTo + 1.2f * float(i + 1)}, {1.8f, 0.9f, 0.5f}, kWeight, 0.03f);
        m.DarkenTowards(0, 0.8f, 0.72f);
    });
}

// Returns the new child so that the next part can be hung on it; `at` is in the parent's space.
Object& Part(Object& parent, std::string_view name, Vec3 at, MeshPtr mesh) {
    Object& part = parent.Child(std::string(name)).At(at);
    part.Add<MeshRenderer>(std::move(mesh));
    return part;
}

} // namespace

void BuildTowerCrane(Object& root) {
    Object& erected = root.Child(std::string(kErected));
    erected.Add<MeshRenderer>(Foot());
    Object& head = Part(erected, kHead, {0, kMastHeight, 0}, HeadBody());
    Object& jib = Part(head, kJib, {0, 1.1f, 0}, JibBody());
    Object& trolley = Part(jib, kTrolley, {0, -0.05f, kTrolleyNearest}, TrolleyBody());
    // Rope and hook are siblings, so the rope's stretch does not distort the hook. Whatever
    // changes the rope's scale must therefore also move the hook to y = -0.3 - length, which is
    // -2.3 when stowed.
    Part(trolley, kRope, {0, -0.3f, 0}, RopeMesh()).transform().SetLocalScale({1, kStowedRope, 1});
    Part(trolley, kHook, {0, -0.3f - kStowedRope, 0}, HookBlock());
    Object& packed = root.Child(std::string(kPacked));
    packed.Add<MeshRenderer>(PackedParts());
    // Covers only the erected crane; the packed parts are outside this subtree.
    AddCoarseLevel(erected, kCoarseShare, kFineHeight, kCoarseHeight);
}

Template TowerCrane() { return {"TowerCrane", BuildTowerCrane}; }

} // namespace bw::models::tower_crane
