/*
 * Lays out separate machine parts as children of one root, so that a single LookAround at the end
 * frames them all together. Meshes made only for this page go through Cached under a "gallery"
 * key.
 */
#include "content/models/machine/cabs.h"
#include "content/models/machine/fittings.h"
#include "content/models/machine/tracks.h"
#include "content/models/machine/truck.h"
#include "content/models/machine/wheels.h"
#include "engine/render/mesh_renderer.h"
#include "gallery/pages.h"
#include "gallery/stage.h"

namespace bw::gallery {
namespace {

using namespace palette;

MeshPtr CabOnItsOwn() {
    return Cached("gallery cab", [](Model& m) { models::AddOperatorCab(m, {}); });
}

MeshPtr TrackFrame(models::TrackShape shape) {
    return Cached("gallery track frame", [&](Model& m) { models::AddTrackFrame(m, shape); });
}

} // namespace

void BuildKitPage(Stage& stage) {
    const models::TrackShape track;
    Object& kit = stage.Place("Kit");
    // Positions and yaw are relative to the kit's root, and the reference returned lets a caller
    // add a mesh or further children.
    const auto place = [&kit](std::string name, Vec3 at, float yaw = 0) -> Object& {
        return kit.Child(std::move(name)).At(at).Turned({0, yaw, 0});
    };
    // The height repeats the wheel's first measure, 0.5 here and 0.6 for the next one; change the
    // two together.
    place("Road wheel", {-3, 0.5f, 2}).Add<MeshRenderer>(models::Wheel(0.5f, 0.38f));
    place("Off-road wheel", {-1.5f, 0.6f, 2})
        .Add<MeshRenderer>(models::Wheel(0.6f, 0.45f, models::Tread::OffRoad, kYellow));
    place("Cab", {0.5f, 0, 2}).Add<MeshRenderer>(CabOnItsOwn());
    Object& tracks = place("Track", {3, 0, 1});
    tracks.Add<MeshRenderer>(TrackFrame(track));
    // Frame and belt are made from the same TrackShape so that they fit each other. The belt is a
    // child of its own because it takes a different material.
    tracks.Child("Belt").Add<MeshRenderer>(models::TrackBelt(track), models::TrackMaterial());
    place("Driver", {0.5f, 0, -1}).Add<MeshRenderer>(models::Driver());
    place("Timber truck", {0, 0, -7}, 90).Add<MeshRenderer>(models::ParkedTimberTruck());
    stage.LookAround("", kit);
}

} // namespace bw::gallery
