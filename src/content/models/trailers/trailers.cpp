/*
 * Draws two semi-trailers in code and assembles each from a body, landing legs and wheels, with
 * ramps added for the lowbed. The body functions work out their heights from the kingpin and share
 * the helpers for the kingpin's plate and the running gear, while parts that can move are separate
 * children with their own origins. The axle lists drive both the gear drawn into the body and the
 * wheel children, which keeps the two in line. Each builder adds its coarse level last, when all
 * the children are in place.
 */
#include "content/models/trailers/trailers.h"

#include "content/models/machine/fittings.h"
#include "content/models/machine/truck_wheels.h"
#include "content/models/machine/wheels.h"
#include "content/models/palette.h"
#include "engine/modelling/model.h"
#include "engine/render/lod_group.h"
#include "engine/render/mesh_renderer.h"

#include <span>

namespace bw::models::trailers {
namespace {

using namespace palette;

constexpr float kHalfWidth = 1.25f;
constexpr float kTyreWidth = 0.32f;
// 1.25 - 0.16 - 0.04 = 1.05, so the tyre's outer face stays 4 cm inside the trailer's side.
constexpr float kWheelTrack = kHalfWidth - kTyreWidth / 2 - 0.04f; ///< Of the outer tyres' middles.
constexpr Color kFrameColor = kNavy;
constexpr float kCoarseShare = 0.25f, kFineHeight = 0.08f, kCoarseHeight = 0.005f;

/// Running gear under the rear: axles, twin tyres' arches, lamps and an under-run bar.
void AddRunningGear(Model& m, std::span<const float> axles, float frameBottom, float rear) {
    // A box sub-frame carries the rails down onto the axles' springs.
    const float springs = kWheelRadius * 2 + 0.08f;
    // `axles` must hold at least one entry and run from front to rear, since `front()` and
    // `back()` are taken as the group's ends. The flatbed's frame is at 1.95 m, above the springs
    // at 0.98, and gets the box; the lowbed's is at 0.6 and gets none.
    if (frameBottom > springs)
        m.Block({-0.6f, springs, axles.back() - 0.5f}, {0.6f, frameBottom, axles.front() + 0.5f}, kCharcoal, 0.03f);
    for (const float z : axles) {
        m.Cylinder({-kWheelTrack, kWheelRadius, z}, {kWheelTrack, kWheelRadius, z}, 0.07f, kCharcoal, 8);
        m.Mirrored([&] {
            // Slopes from the frame, 0.45 m ahead of the axle, down to just above the hub.
            m.Beam({0.5f, frameBottom, z + 0.45f}, {0.5f, kWheelRadius + 0.05f, z}, {0.12f, 0.1f}, kCharcoal);
        });
    }
    m.Mirrored([&] {
        // One guard spans the whole group, from the rearmost axle to the foremost, rather than one
        // for each wheel.
        AddMudguard(m, {kWheelTrack, kWheelRadius, axles.back()}, {kWheelTrack, kWheelRadius, axles.front()},
                    kWheelRadius, kTyreWidth + 0.1f, kCharcoal);
    });
    m.Block({-kHalfWidth + 0.2f, 0.45f, rear - 0.06f}, {kHalfWidth - 0.2f, 0.58f, rear + 0.04f}, kCharcoal, 0.02f);
    // Set 5 mm behind the bar's rear face, at the middle of its height: (0.45 + 0.58) / 2 = 0.515.
    AddHazardStripes(m, {0, 0.515f, rear - 0.065f}, kBack, {kHalfWidth * 2 - 0.5f, 0.11f});
    AddTailLamps(m, {kHalfWidth - 0.3f, frameBottom - 0.08f, rear});
}

/// The kingpin's plate at the front, and the folded landing legs behind it.
void AddKingpin(Model& m, Vec3 kingpin) {
    // The pin stands on the kingpin point and ends 0.12 m up, where the plate begins, which leaves
    // that gap for the pin to show below the plate.
    m.Cylinder(kingpin, kingpin + Vec3{0, 0.12f, 0}, 0.05f, Glossy(kChrome), 8);
    // Only the height follows `kingpin`; x and z are fixed about the origin, so the kingpin has to
    // stay at x = z = 0 for the plate to sit over it.
    m.Block({-0.7f, kingpin.y + 0.12f, -0.8f}, {0.7f, kingpin.y + 0.2f, 0.6f}, kCharcoal, Model::kSharp);
}

// The origin is at the top and the feet's soles are at exactly -height, so a caller who places the
// legs at y = height gets them standing on the ground. The height is part of the cache key because
// the two trailers need different legs, 2.35 m and 2.25 m.
MeshPtr Legs(float height) {
    return Cached(MeshKey("trailer legs", height), [=](Model& m) {
        m.Mirrored([&] {
            m.Box({0.95f, -height / 2, 0}, {0.14f, height, 0.14f}, kDarkSteel, 0.01f);
            m.Box({0.95f, -height + 0.02f, 0}, {0.35f, 0.04f, 0.35f}, kCharcoal, Model::kSharp);
        });
        m.Beam({-0.95f, -0.4f, 0}, {0.95f, -0.4f, 0}, {0.05f, 0.05f}, kDarkSteel);
        // The crank handle, outside the mirrored block so that it is on one side only.
        m.Cylinder({1.05f, -0.3f, 0}, {1.3f, -0.3f, 0}, 0.03f, kCharcoal, 6);
    });
}

MeshPtr FlatbedBody() {
    return Cached("flatbed trailer body", [](Model& m) {
        // The deck is 0.45 m above the kingpin's foot, at 2.5 m. The other heights of the body
        // hang off `top`, apart from the side guards' lower edge and strips.
        const float top = kFlatbedKingpin.y + 0.45f, front = 1.1f, rear = -12.6f;
        // Two deep rails under a planked deck, with stake pockets along its edge.
        m.Mirrored([&] {
            m.Block({0.42f, top - 0.55f, rear + 0.2f}, {0.58f, top - 0.1f, front - 0.1f}, kFrameColor, 0.02f);
            m.Box({kHalfWidth - 0.02f, top - 0.08f, (front + rear) / 2}, {0.06f, 0.16f, front - rear}, kFrameColor, 0.01f);
            // Ten pockets have nine gaps between them: 12.9 / 9, about 1.43 m. The first is 0.4 m
            // from the front and the last 0.4 m from the rear.
            m.Row(10, kBack * ((front - rear - 0.8f) / 9), [&] {
                m.Box({kHalfWidth + 0.02f, top - 0.1f, front - 0.4f}, {0.05f, 0.12f, 0.08f}, kCharcoal, Model::kSharp);
            });
        });
        int plank = 0;
        // Lays eight planks, from x = -1.2 to 1.2. The limit of 1.21 leaves a centimetre of slack,
        // so rounding in the repeated sum cannot drop the last one. Each is drawn 5 mm short on
        // either side to leave a visible joint.
        for (float x = -kHalfWidth + 0.05f; x + 0.3f <= kHalfWidth - 0.04f; x += 0.3f, ++plank)
            m.Block({x + 0.005f, top - 0.04f, rear + 0.05f}, {x + 0.295f, top, front - 0.05f},
                    kWood.Shaded(plank % 2 ? 1.05f : 0.95f), Model::kSharp);
        m.Block({-kHalfWidth, top - 0.16f, front - 0.12f}, {kHalfWidth, top + 0.9f, front}, kFrameColor, 0.02f);
        // Side guards between the legs and the wheels, which keep cyclists out from under the high deck.
        m.Mirrored([&] {
            // Runs from z = -8 to -2.4. The strips below work out their middle (-5.2) and length
            // (5.6) from the same two ends, so moving an end means changing all three expressions.
            m.Block({kHalfWidth - 0.05f, 1.1f, kFlatbedAxles[0] + 1.0f}, {kHalfWidth, top - 0.16f, -2.4f}, kSteel, 0.01f);
            for (const float y : {1.3f, 1.75f})
                m.Box({kHalfWidth + 0.01f, y, (kFlatbedAxles[0] - 1.4f) / 2}, {0.02f, 0.06f, -kFlatbedAxles[0] - 3.4f},
                      kSteel.Shaded(0.85f), Model::kSharp);
        });
        AddKingpin(m, kFlatbedKingpin);
        // Passes the underside of the deep rails, so that the sub-frame meets them.
        AddRunningGear(m, kFlatbedAxles, top - 0.55f, rear);
        m.DarkenTowards(0, 1.0f, 0.75f);
    });
}

MeshPtr LowbedBody() {
    return Cached("lowbed trailer body", [](Model& m) {
        const float neckTop = kLowbedKingpin.y + 0.45f, deckTop = 0.95f, front = 1.0f;
        const float neckRear = -2.6f, wellRear = -8.8f, rear = -12.2f;
        // The gooseneck over the tractor, a swan's drop to the well deck, and a short rear deck over the axles.
        m.Block({-kHalfWidth, neckTop - 0.5f, neckRear}, {kHalfWidth, neckTop, front}, kFrameColor, 0.03f);
        // Joins the neck's rear section to the well deck's front section one metre further back,
        // dropping the top from 2.5 to 0.95 m. Both rings list their corners in the same order;
        // otherwise the sides would twist.
        m.Loft({{-kHalfWidth, neckTop - 0.5f, neckRear}, {kHalfWidth, neckTop - 0.5f, neckRear},
                {kHalfWidth, neckTop, neckRear}, {-kHalfWidth, neckTop, neckRear}},
               {{-kHalfWidth, deckTop - 0.35f, neckRear - 1.0f}, {kHalfWidth, deckTop - 0.35f, neckRear - 1.0f},
                {kHalfWidth, deckTop, neckRear - 1.0f}, {-kHalfWidth, deckTop, neckRear - 1.0f}},
               kFrameColor);
        m.Block({-kHalfWidth, deckTop - 0.35f, wellRear}, {kHalfWidth, deckTop, neckRear - 1.0f}, kFrameColor, 0.03f);
        // Its top, 0.95 + 0.3 = 1.25 m, and its rear end are where the ramps are hinged.
        m.Block({-kHalfWidth, deckTop - 0.35f, rear}, {kHalfWidth, deckTop + 0.3f, wellRear}, kFrameColor, 0.03f);
        m.Loft({{-kHalfWidth, deckTop, wellRear}, {kHalfWidth, deckTop, wellRear}, {kHalfWidth, deckTop, wellRear + 0.01f},
                {-kHalfWidth, deckTop, wellRear + 0.01f}},
               {{-kHalfWidth, deckTop + 0.3f, wellRear - 0.4f}, {kHalfWidth, deckTop + 0.3f, wellRear - 0.4f},
                {kHalfWidth, deckTop + 0.3f, wellRear - 0.39f}, {-kHalfWidth, deckTop + 0.3f, wellRear - 0.39f}},
               kFrameColor);
        // Steel tread plate on the well deck, and lashing rings along its edges.
        m.Block({-kHalfWidth + 0.05f, deckTop, wellRear + 0.05f}, {kHalfWidth - 0.05f, deckTop + 0.02f, neckRear - 1.05f},
                kDarkSteel, Model::kSharp);
        m.Mirrored([&] {
            m.Row(6, kBack * 1.2f, [&] {
                m.Cylinder({kHalfWidth - 0.08f, deckTop + 0.02f, neckRear - 1.4f},
                           {kHalfWidth - 0.08f, deckTop + 0.08f, neckRear - 1.4f}, 0.05f, kCharcoal, 6);
            });
        });
        AddHazardStripes(m, {0, neckTop - 0.25f, neckRear - 0.005f}, kBack, {kHalfWidth * 2 - 0.2f, 0.3f});
        AddKingpin(m, kLowbedKingpin);
        AddRunningGear(m, kLowbedAxles, deckTop - 0.35f, rear);
        m.DarkenTowards(0, 1.0f, 0.75f);
    });
}

/// Two ramps, folded upright from their hinge at the origin; each reaches back as far as it is long when lowered.
MeshPtr Ramps() {
    return Cached("lowbed ramps", [](Model& m) {
        const float length = kRampLength;
        m.Mirrored([&] {
            constexpr float inner = 0.35f, middle = (inner + kRampOuterEdge) / 2, width = kRampOuterEdge - inner;
            m.Block({inner, 0, -0.12f}, {kRampOuterEdge, length, 0}, kDarkSteel, 0.02f);
            // Rungs are 4.2 / 14 = 0.3 m apart. Counting from 1 to 13 leaves the hinge and the tip
            // free.
            for (int rung = 1; rung < 14; ++rung)
                m.Box({middle, length * float(rung) / 14, -0.13f}, {width - 0.04f, 0.04f, 0.03f}, kCharcoal,
                      Model::kSharp);
            AddHazardStripes(m, {middle, length - 0.15f, -0.125f}, kBack, {width - 0.1f, 0.2f});
        });
    });
}

// Axle 0 is the foremost, and left is -x. The hub is one radius up, so the tyre touches y = 0, and
// all the wheels share one mesh. The names come from `TruckWheelName`, so the order of the axle
// list decides which wheel gets which name.
void AddWheels(Object& root, std::span<const float> axles) {
    const MeshPtr wheel = Wheel(kWheelRadius, kTyreWidth);
    for (int axle = 0; axle < int(axles.size()); ++axle)
        for (const bool left : {true, false})
            root.Child(TruckWheelName(axle, left))
                .At({left ? -kWheelTrack : kWheelTrack, kWheelRadius, axles[std::size_t(axle)]})
                .Add<MeshRenderer>(wheel);
}

} // namespace

void BuildFlatbedTrailer(Object& root) {
    root.Child(std::string(kBody)).Add<MeshRenderer>(FlatbedBody());
    // The same sum gives the height of the origin and the length of the legs; if they differ, the
    // feet float or sink.
    root.Child(std::string(kLegs)).At({0, kFlatbedKingpin.y + 0.3f, -1.8f}).Add<MeshRenderer>(Legs(kFlatbedKingpin.y + 0.3f));
    AddWheels(root, kFlatbedAxles);
    AddCoarseLevel(root, kCoarseShare, kFineHeight, kCoarseHeight);
}

void BuildLowbedTrailer(Object& root) {
    root.Child(std::string(kBody)).Add<MeshRenderer>(LowbedBody());
    root.Child(std::string(kLegs)).At({0, kLowbedKingpin.y + 0.2f, -1.6f}).Add<MeshRenderer>(Legs(kLowbedKingpin.y + 0.2f));
    // These repeat `deckTop + 0.3` and `rear` from `LowbedBody`, so they must change with them.
    // Lowered from 1.25 m, a 4.2 m ramp meets the ground at about 17 degrees.
    root.Child(std::string(kRamps)).At({0, 1.25f, -12.2f}).Add<MeshRenderer>(Ramps());
    AddWheels(root, kLowbedAxles);
    AddCoarseLevel(root, kCoarseShare, kFineHeight, kCoarseHeight);
}

Template FlatbedTrailer() { return {"FlatbedTrailer", BuildFlatbedTrailer}; }
Template LowbedTrailer() { return {"LowbedTrailer", BuildLowbedTrailer}; }

} // namespace bw::models::trailers
