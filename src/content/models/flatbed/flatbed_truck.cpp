/*
 * Builds a two-axle flatbed truck as a scene object: one fixed body mesh, three fold-down panels,
 * the wheels and a coarse level for the distance. Shape() supplies the dimensions and DeckOf()
 * turns them into the bed's edges, which the mesh helpers, the panels and LoadBed() share, so a
 * change of shape moves them together. BuildFlatbedTruck() hangs the parts under the root by the
 * header's names and adds the coarse level last. The panels and the road wheels are objects of
 * their own, so that they can turn while the body stays still.
 */
#include "content/models/flatbed/flatbed_truck.h"

#include "content/models/machine/fittings.h"
#include "content/models/machine/truck_wheels.h"
#include "content/models/machine/wheels.h"
#include "engine/render/lod_group.h"
#include "engine/render/mesh_renderer.h"

namespace bw::models::flatbed {
namespace {

using namespace palette;

// Metres, from the ground under the middle of the truck.
constexpr float kBedDepth = 0.16f; ///< Steel edge and planks, on the frame.
constexpr float kPanelHeight = 0.5f;
constexpr float kPanelDepth = 0.04f;
constexpr float kHeadboardHeight = 1.5f; ///< Above the bed.
constexpr float kPlankWidth = 0.3f;
constexpr Color kPanelPaint = Glossy(kSteel);
/// Beyond some forty metres a quarter of the triangles do, and at a few hundred it is too small to draw.
constexpr float kCoarseShare = 0.25f, kFineHeight = 0.08f, kCoarseHeight = 0.005f;

// The bed's bounds: `front` and `rear` are z, `half` is half the width in x, and `top` is the
// height of the planks' upper face.
struct Deck {
    float front, rear, half, top;
};

Deck DeckOf(const TruckShape& truck) {
    // The bed ends 0.05 before the truck's rear: with the -4.4 of Shape() it ends at -4.35.
    return {truck.bodyFront(), truck.rear + 0.05f, truck.width / 2, truck.deck() + kBedDepth};
}

void AddDeck(Model& m, const TruckShape& truck) {
    const Deck deck = DeckOf(truck);
    // The steel stops 0.04 below `top` and the planks fill that last layer, so `top` stays the
    // surface a load stands on.
    m.Block({-deck.half, truck.deck(), deck.rear}, {deck.half, deck.top - 0.04f, deck.front}, kCharcoal, 0.02f);
    // Planks along the bed, each a little apart in shade, as worn wood is.
    int plank = 0;
    // Lays whole planks only. It stops when the next one would pass 0.05 from the right edge, and
    // the remainder shows the steel, so another bed width changes the number of planks and not
    // their size.
    for (float x = -deck.half + 0.06f; x + kPlankWidth <= deck.half - 0.05f; x += kPlankWidth, ++plank)
        m.Block({x + 0.005f, deck.top - 0.04f, deck.rear + 0.04f},
                {x + kPlankWidth - 0.005f, deck.top, deck.front - 0.04f}, kWood.Shaded(plank % 2 ? 1.06f : 0.95f),
                Model::kSharp);
    m.Mirrored([&] {
        // Stake pockets along the edge, and cross members under it.
        m.Row(6, kBack * ((deck.front - deck.rear - 0.4f) / 5), [&] {
            // Six pockets have five gaps: the first is 0.2 behind the front, and five steps of
            // (length - 0.4) / 5 bring the last to 0.2 before the rear.
            m.Box({deck.half + 0.02f, deck.top - 0.1f, deck.front - 0.2f}, {0.05f, 0.1f, 0.08f}, kCharcoal,
                  Model::kSharp);
        });
        m.Block({0.42f, truck.deck() - 0.12f, deck.rear + 0.3f}, {deck.half - 0.05f, truck.deck(), deck.rear + 0.4f},
                kCharcoal, Model::kSharp);
    });
}

/// The headboard: a steel frame with a grid, high enough to keep a sliding load off the cab.
void AddHeadboard(Model& m, const TruckShape& truck) {
    const Deck deck = DeckOf(truck);
    const float top = deck.top + kHeadboardHeight, z = deck.front - 0.06f;
    m.Mirrored([&] {
        m.Block({deck.half - 0.1f, deck.top, z - 0.05f}, {deck.half, top, z + 0.05f}, kCharcoal, 0.01f);
    });
    m.Block({-deck.half, top - 0.1f, z - 0.05f}, {deck.half, top, z + 0.05f}, kCharcoal, 0.01f);
    m.Block({-deck.half + 0.1f, deck.top, z - 0.03f}, {deck.half - 0.1f, deck.top + 0.5f, z + 0.03f}, kPanelPaint,
            0.01f);
    // Seven bars divide the width into eight equal bays; 0 and 8 are left out because the posts
    // stand at the edges.
    for (int bar = 1; bar < 8; ++bar) {
        const float x = -deck.half + deck.half * 2 * float(bar) / 8;
        m.Box({x, (deck.top + 0.5f + top) / 2, z}, {0.035f, top - deck.top - 0.6f, 0.035f}, kCharcoal, Model::kSharp);
    }
    m.Box({0, deck.top + 1.0f, z}, {deck.half * 2 - 0.2f, 0.04f, 0.04f}, kCharcoal, Model::kSharp);
    AddHazardStripes(m, {0, deck.top + 0.25f, z + 0.035f}, kBack, {deck.half * 2 - 0.3f, 0.16f});
    AddLamp(m, {0, top + 0.04f, z}, kUp, {0.2f, 0.06f}, kAmber);
}

/// What hangs under the bed: a tool locker, a spare wheel and the rear under-run bar.
void AddUnderBed(Model& m, const TruckShape& truck) {
    const Deck deck = DeckOf(truck);
    const Vec3 rearHub = truck.hub(1);
    // Placed from the rear wheel so that the tyre keeps 0.25 clear: with the axle at -2.2 and a
    // radius of 0.5, the locker runs from z = -3.9 to -2.95.
    m.Block({-deck.half + 0.05f, truck.deck() - 0.62f, rearHub.z - truck.wheelRadius - 1.2f},
            {-deck.half + 0.55f, truck.deck() - 0.05f, rearHub.z - truck.wheelRadius - 0.25f}, kDarkSteel, 0.03f);
    m.Box({-deck.half + 0.03f, truck.deck() - 0.3f, rearHub.z - truck.wheelRadius - 0.72f}, {0.02f, 0.05f, 0.24f},
          kChrome);
    // The quarter turn about z stands the axle upright, so the spare lies flat.
    m.Add(*Wheel(truck.wheelRadius, truck.tyreWidth()),
          Affine::Of({0, truck.deck() - 0.32f, deck.rear + 0.75f}, Quat::Euler(0, 0, 90)));
    // Its height is measured from the ground, not from the deck, so a higher deck leaves the bar
    // where it is and lengthens its brackets.
    m.Block({-deck.half + 0.2f, 0.45f, deck.rear - 0.06f}, {deck.half - 0.2f, 0.58f, deck.rear + 0.04f}, kCharcoal,
            0.02f);
    AddHazardStripes(m, {0, 0.515f, deck.rear - 0.065f}, kBack, {deck.half * 2 - 0.5f, 0.11f});
    m.Mirrored([&] {
        m.Beam({0.7f, 0.5f, deck.rear}, {0.5f, truck.deck(), deck.rear + 0.25f}, {0.06f, 0.06f}, kCharcoal);
    });
}

/// A panel stands up from its hinge, with its face towards +x of its own; `along` is its length.
MeshPtr Panel(float along, bool sideways) {
    // Both arguments change the mesh, so both are in the key. The two faces are alike, which lets
    // the left and right panels use the same shape.
    return Cached(MeshKey("flatbed panel", along, sideways), [=](Model& m) {
        const Vec3 size = sideways ? Vec3{along, kPanelHeight, kPanelDepth} : Vec3{kPanelDepth, kPanelHeight, along};
        // The box starts at y = 0, so the object's origin lies on the lower edge and a turn folds
        // the panel about its hinge.
        m.Box({0, kPanelHeight / 2, 0}, size, kPanelPaint, 0.012f);
        const Vec3 rib = sideways ? Vec3{along - 0.04f, 0.05f, kPanelDepth + 0.02f}
                                  : Vec3{kPanelDepth + 0.02f, 0.05f, along - 0.04f};
        for (const float y : {0.12f, 0.38f}) m.Box({0, y, 0}, rib, kPanelPaint.Shaded(0.9f), Model::kSharp);
        const Vec3 latch = sideways ? Vec3{0.12f, 0.06f, kPanelDepth + 0.05f} : Vec3{kPanelDepth + 0.05f, 0.06f, 0.12f};
        for (const float at : {-along / 3, along / 3})
            m.Box(sideways ? Vec3{at, kPanelHeight - 0.08f, 0} : Vec3{0, kPanelHeight - 0.08f, at}, latch, kCharcoal,
                  Model::kSharp);
    });
}

void AddPanels(Object& root, const TruckShape& truck) {
    const Deck deck = DeckOf(truck);
    // Together these run a side panel from rear + 0.04, just clear of the back panel's thickness,
    // to front - 0.16, which is 0.05 short of the headboard's posts.
    const float length = deck.front - deck.rear - 0.2f, middle = (deck.front - 0.12f + deck.rear) / 2;
    const float side = deck.half - kPanelDepth / 2;
    root.Child(std::string(kLeftPanel)).At({-side, deck.top, middle}).Add<MeshRenderer>(Panel(length, false));
    root.Child(std::string(kRightPanel)).At({side, deck.top, middle}).Add<MeshRenderer>(Panel(length, false));
    root.Child(std::string(kBackPanel))
        .At({0, deck.top, deck.rear + kPanelDepth / 2})
        .Add<MeshRenderer>(Panel(deck.half * 2 - 0.1f, true));
}

MeshPtr Body() {
    // The key holds no dimensions, which is right while Shape() returns constants; a variable
    // shape would need them in the key, as in Panel().
    return Cached("flatbed truck body", [](Model& m) {
        const TruckShape truck = Shape();
        AddTruck(m, truck);
        AddDeck(m, truck);
        AddHeadboard(m, truck);
        AddUnderBed(m, truck);
        m.DarkenTowards(0, 1.1f, 0.75f);
    });
}

} // namespace

TruckShape Shape() {
    return {.front = 4.2f, .rear = -4.4f, .wheelRadius = 0.5f, .axles = {2.9f, -2.2f}, .color = palette::kOrange};
}

LoadSpace LoadBed() {
    const Deck deck = DeckOf(Shape());
    // The space lies inside the upright panels and behind the headboard, and is as high as the
    // panels, not as the headboard.
    return {{-deck.half + kPanelDepth, deck.top, deck.rear + kPanelDepth},
            {deck.half - kPanelDepth, deck.top + kPanelHeight, deck.front - 0.12f}};
}

void BuildFlatbedTruck(Object& root) {
    root.Child(std::string(kBody)).Add<MeshRenderer>(Body());
    AddPanels(root, Shape());
    AddTruckWheels(root, Shape());
    AddCoarseLevel(root, kCoarseShare, kFineHeight, kCoarseHeight);
}

Template FlatbedTruck() { return {"FlatbedTruck", BuildFlatbedTruck}; }

} // namespace bw::models::flatbed
