/*
 * Gathers what one picture needs, the draw list, light, shadows and background, before anything is
 * drawn. A shot through a camera takes its light and effects from the current sun, sky and
 * environment, and lets each live visual on the camera's layers add itself to the list. A shot of
 * a portrait adds the portrait's own parts, and a floor if it is to stand on one.
 */
#include "engine/render/shot.h"

#include "engine/modelling/model.h"
#include "engine/render/environment.h"
#include "engine/render/portrait.h"
#include "engine/render/visual.h"

namespace bw {
namespace {

constexpr float kSunPower = 0.86f;
constexpr float kShadowRadius = 68;      ///< Metres.
constexpr float kShadowLead = 0.62f;     ///< How far ahead of the camera the shadows are centred, in radii.
constexpr Vec3 kPortraitSun{48, -42, 0}; ///< Euler angles, from the way the camera looks.

MeshPtr PortraitFloor() {
    return Cached("portrait floor", [](Model& m) { m.Panel(kZero, kUp, {1, 1}, Color::Hex(0xb4b2aa)); });
}

// Goes through every vertex, which fits closer than turning the meshes' boxes would. The box
// starts at the first vertex, so the origin is not drawn in. With no vertices it is a box around
// the origin, so the radius taken from it is not zero.
Bounds BoundsOf(const Portrait& portrait) {
    std::optional<Bounds> all;
    for (const Portrait::Part& part : portrait.parts) {
        for (const Vec3 vertex : part.mesh->vertices) {
            if (all) all->Encapsulate(part.frame.Point(vertex));
            else all = Bounds{part.frame.Point(vertex), kZero};
        }
    }
    return all.value_or(Bounds{kZero, kOne});
}

} // namespace

Shot Shot::Through(const Camera& camera) {
    const Environment& environment = Environment::Current();
    const Ref<Sun> sun = Sun::Current();
    const Ref<Sky> sky = Sky::Current();
    const View view = camera.view();
    const Vec3 sunDirection = sun ? sun->transform().forward() : Quat::Euler(Sun::kAfternoonEuler) * kForward;
    const bool shadows =
        camera.drawsShadows && !camera.orthographic && environment.qualityLevel > Environment::kLowQuality;
    // A camera that looks only a short way, as at a model on show, gets finer shadows for it.
    const float shadowRadius = shadows ? std::min(kShadowRadius, camera.farClip / 2) : 0;

    const Vec3 shadowCenter = view.pose.position + view.pose.rotation * kForward * (shadowRadius * kShadowLead);
    Shot shot{.list = DrawList(view, shadowCenter, shadowRadius, sunDirection),
              .background = camera.background,
              .backgroundColor = camera.backgroundColor,
              .sunDirection = sunDirection,
              .sunLight = (sun ? sun->color.Shaded(sun->intensity) : Sun::kAfternoonColor).Shaded(kSunPower),
              .shadowCenter = shadowCenter,
              .shadowRadius = shadowRadius,
              .fineShadows = environment.qualityLevel >= Environment::kHighQuality,
              .fog = environment.fog && camera.drawsFog && !camera.orthographic,
              .snow = environment.globals.GetFloat("_SnowStrength") > 0,
              .vignette = camera.postProcessing,
              .cloudYaw = sky ? sky->transform().euler().y : 0};
    shot.list.layerCullDistances = camera.layerCullDistances;
    for (const Visual* visual : Visual::Live())
        if (camera.cullingMask.Has(visual->object().layer())) visual->Collect(shot.list);
    return shot;
}

// Reads no sun, sky or environment. Fog, snow and vignette are left at their defaults, which are
// off.
Shot Shot::Of(const Portrait& portrait, float aspect) {
    const Bounds bounds = BoundsOf(portrait);
    const float radius = Length(bounds.extents);
    // The sun turns with the camera, so the light falls from the same side of the picture at any
    // yaw: 215 puts it at 173.
    const Vec3 sunDirection = Quat::Euler(kPortraitSun + Vec3{0, portrait.framing.yaw, 0}) * kForward;
    Shot shot{.list = DrawList(portrait.Frame(aspect), bounds.center, radius * 2, sunDirection),
              .background = portrait.framing.onGround ? Camera::Background::Sky : Camera::Background::Color,
              .backgroundColor = kClear,
              .sunDirection = sunDirection,
              .sunLight = Sun::kAfternoonColor.Shaded(kSunPower),
              .shadowCenter = bounds.center,
              .shadowRadius = radius * 2,
              .fineShadows = true};
    for (const Portrait::Part& part : portrait.parts)
        shot.list.Add({part.mesh, part.material.get(), part.frame, part.color, part.paint});
    if (portrait.framing.onGround) {
        // The floor lies at the model's lowest point and grows with it. Extents of (1, 2, 2) give
        // a radius of 3, a shadow radius of 6 and a floor scaled by 180.
        const Affine floor = Affine::Of(bounds.center.WithY(bounds.min().y), {}, kOne * radius * 60);
        shot.list.Add(
            {.mesh = PortraitFloor(), .material = Material::Default().get(), .frame = floor, .castsShadow = false});
    }
    return shot;
}

} // namespace bw
