#include "gallery/stage.h"

#include "content/models/palette.h"
#include "engine/modelling/model.h"
#include "engine/render/camera.h"
#include "engine/render/environment.h"
#include "engine/render/mesh_renderer.h"

namespace bw::gallery {
namespace {

constexpr float kMeadowSize = 900; ///< Metres across; the fog hides its edge.
constexpr float kYardSize = 26;    ///< Metres across the gravel under the subjects.
/// From over the left shoulder of the first sight, so that the front of a subject is in the sun and its right side,
/// and its shadow, are in the shade.
constexpr Vec3 kSunDirection{0.45f, -0.68f, -0.58f};

MeshPtr Yard() {
    return Cached("gallery yard", [](Model& m) {
        m.Panel(kZero, kUp, {kMeadowSize, kMeadowSize}, palette::kMeadow);
        m.Box({0, 0.02f, 0}, {kYardSize, 0.04f, kYardSize}, palette::kGravel, Model::kSharp);
    });
}

} // namespace

Stage::Stage() {
    Object::Create("Yard").At(kCenter).Add<MeshRenderer>(Yard()).castsShadow = false;
    Object::Create("Sun").Turned(Quat::Look(Normalized(kSunDirection)).ToEuler()).Add<Sun>();
    Object::Create("Sky").Add<Sky>();
    Object& camera = Object::Create("Camera").Tagged(Camera::kMainTag);
    camera.Add<Camera>().farClip = kMeadowSize;
}

Object& Stage::Place(std::string name, Vec3 offset, float yaw) {
    return Object::Create(std::move(name)).At(kCenter + offset).Turned({0, yaw, 0});
}

void Stage::Look(Sight sight) {
    sight.eye += kCenter;
    sight.target += kCenter;
    sights_.push_back(std::move(sight));
}

void Stage::LookAround(const std::string& prefix, Vec3 size) {
    const float reach = Length(size) * 1.55f;
    const Vec3 middle{0, size.y * 0.42f, 0};
    Look({prefix + "front", middle + Vec3{-0.62f, 0.36f, 0.7f} * reach, middle});
    Look({prefix + "rear", middle + Vec3{0.66f, 0.3f, -0.68f} * reach, middle});
    Look({prefix + "side", middle + Vec3{reach * 0.98f, size.y * 0.1f, reach * 0.12f}, middle});
}

} // namespace bw::gallery
