#include "gallery/stage.h"

#include "content/models/palette.h"
#include "content/town/town_models.h"
#include "engine/core/random.h"
#include "engine/modelling/model.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/environment.h"
#include "engine/render/mesh_renderer.h"

namespace bw::gallery {
namespace {

using namespace palette;

constexpr float kMeadowRadius = 1400; ///< Metres; the hills and the fog hide its edge.
constexpr float kYardSize = 14;       ///< Metres across the gravel under the subjects.
constexpr float kFarClip = 2000;      ///< Metres.
/// From over the left shoulder of the first sight, so that the front of a subject is in the sun and its right side,
/// and its shadow, are in the shade.
constexpr Vec3 kSunDirection{0.45f, -0.62f, -0.64f};
constexpr float kPitch = 11;        ///< Degrees down from the level, of the sights around a subject.
constexpr float kFitMargin = 1.12f; ///< Room around a subject, as a share of its size.
constexpr float kFieldOfView = 30;  ///< Degrees, from bottom to top, of the sights around a subject.

MeshPtr Meadow() {
    return Cached("gallery meadow", [](Model& m) {
        m.Panel(kZero, kUp, {kMeadowRadius * 2, kMeadowRadius * 2}, kMeadow);
        m.Box({0, 0.02f, 0}, {kYardSize, 0.04f, kYardSize}, kGravel, 0.02f);
        m.Box({0, 0.02f, 0}, {kYardSize + 0.6f, 0.03f, kYardSize + 0.6f}, kSoil.Shaded(1.1f), Model::kSharp);
    });
}

MeshPtr Tree(float height, Color leaves) {
    return Cached(MeshKey("gallery tree", height, leaves), [&](Model& m) {
        m.Cylinder(kZero, kUp * height * 0.4f, height * 0.05f, kDarkWood, 6);
        m.Ellipsoid(kUp * height * 0.62f, {height * 0.3f, height * 0.36f, height * 0.3f}, leaves, 8);
        m.Facet();
    });
}

void PlantTrees() {
    Random random(7);
    for (int i = 0; i < 40; ++i) {
        const float turn = random.Range(0.0f, 360.0f), distance = random.Range(45.0f, 170.0f);
        const float height = random.Range(5.0f, 9.0f);
        const Color leaves = random.Chance(0.3f) ? kNeedles : kLeaves.Shaded(random.Range(0.85f, 1.1f));
        const Vec3 at = Stage::kCenter + Quat::Yaw(turn) * kForward * distance;
        Object::Create("Tree").At(at).Turned({0, turn, 0}).Add<MeshRenderer>(Tree(RoundToInt(height), leaves));
    }
}

/// The corners of each part's box, which hug a subject more closely than one box around it all.
std::vector<Vec3> CornersOf(Object& subject) {
    std::vector<Vec3> corners;
    for (const Ref<MeshRenderer> renderer : subject.GetAllInChildren<MeshRenderer>(Inactive::Include)) {
        if (!renderer->mesh) continue;
        for (const Vec3 corner : renderer->bounds().Corners()) corners.push_back(corner);
    }
    if (corners.empty()) corners.push_back(subject.transform().position());
    return corners;
}

Bounds BoundsAround(const std::vector<Vec3>& points) {
    Bounds all{points.front(), kZero};
    for (const Vec3 point : points) all.Encapsulate(point);
    return all;
}

/// How far back along `forward` from `middle` a camera must stand for all the corners to be in the picture.
float DistanceToFit(const std::vector<Vec3>& corners, Vec3 middle, Vec3 forward, Vec3 right, Vec3 up) {
    const float tanHeight = std::tan(kFieldOfView / 2 * kDegToRad) / kFitMargin;
    const float tanWidth = tanHeight * float(Screen::width()) / float(Screen::height());
    float distance = 0;
    for (const Vec3 corner : corners) {
        const Vec3 offset = corner - middle;
        const float across = std::max(std::abs(Dot(offset, right)) / tanWidth, std::abs(Dot(offset, up)) / tanHeight);
        distance = std::max(distance, across - Dot(offset, forward));
    }
    return distance;
}

/// Grass and gravel that are mottled where they lie, as the town's ground is.
MaterialPtr Ground() {
    constexpr float kMottle = 0.16f;
    MaterialPtr ground = Material::Make({"ground"});
    ground->SetFloat("_Mottle", kMottle);
    return ground;
}

} // namespace

Stage::Stage() {
    const MaterialPtr ground = Ground();
    Object::Create("Meadow").At(kCenter).Add<MeshRenderer>(Meadow(), ground).castsShadow = false;
    Object::Create("Hills")
        .At(kCenter)
        .Add<MeshRenderer>(town::models::RollingHills(kMeadowRadius), ground)
        .castsShadow = false;
    PlantTrees();
    Object::Create("Sun").Turned(Quat::Look(Normalized(kSunDirection)).ToEuler()).Add<Sun>();
    Object::Create("Sky").Add<Sky>();
    Object& camera = Object::Create("Camera").Tagged(Camera::kMainTag);
    camera.Add<Camera>().farClip = kFarClip;
}

Object& Stage::Place(std::string name, Vec3 offset, float yaw) {
    return Object::Create(std::move(name)).At(kCenter + offset).Turned({0, yaw, 0});
}

void Stage::Look(Sight sight) { sights_.push_back(std::move(sight)); }

void Stage::LookAround(const std::string& prefix, Object& subject) {
    const std::vector<Vec3> corners = CornersOf(subject);
    const Bounds box = BoundsAround(corners);
    const auto around = [&](std::string name, float yaw, float pitch) {
        const Quat turn = Quat::Euler({pitch, yaw, 0});
        const float distance = DistanceToFit(corners, box.center, turn * kForward, turn * kRight, turn * kUp);
        Look({prefix + std::move(name), box.center - turn * kForward * distance, box.center, kFieldOfView});
    };
    around("front", 145, kPitch);
    around("rear", -35, kPitch * 1.4f);
    around("side", -95, kPitch * 0.4f);
}

} // namespace bw::gallery
