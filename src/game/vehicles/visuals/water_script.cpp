#include "game/vehicles/visuals/water_script.h"

#include "engine/render/mesh_renderer.h"

namespace bw {
namespace {

constexpr float kTimeRate = 0.1f; ///< Of real seconds.
constexpr float kDrift = 0.1f;    ///< Of the texture's width, to each side.

} // namespace

void WaterScript::OnCreate() {
    // Its own copy, so that other water drifts at its own pace.
    if (const Ref<MeshRenderer> renderer = Get<MeshRenderer>()) mat = renderer->OwnMaterial();
}

void WaterScript::OnFrame() {
    time += Time::Delta() * kTimeRate;
    if (mat) mat->textureOffset = {std::sin(time) * kDrift, 0};
}

} // namespace bw
