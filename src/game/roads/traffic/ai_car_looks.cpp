#include "game/roads/traffic/ai_car_looks.h"

#include "engine/core/random.h"
#include "engine/render/mesh_renderer.h"

namespace bw {

void AIColor::OnEnable() {
    constexpr float kColorRange = 16;
    if (meshRenderers.empty()) return;
    const MaterialPtr paint = meshRenderers.front()->OwnMaterial();
    paint->SetFloat("_ColorOff", Random::Shared().Range(0, kColorRange));
    for (const Ref<MeshRenderer> renderer : meshRenderers) renderer->material = paint;
}

void AILights::HandleOnTurnEnd() {
    StopRoutine("BlinkLights");
    for (const Ref<Object> lamp : {yellowFL, yellowFR, yellowRL, yellowRR}) lamp->SetActive(false);
}

void AILights::Signal(RefList<Object> lamps) {
    HandleOnTurnEnd();
    StartRoutine("BlinkLights", BlinkLights(std::move(lamps)));
}

Routine AILights::BlinkLights(RefList<Object> lamps) {
    for (bool lit = true;; lit = !lit) {
        co_await Seconds(0.5f);
        for (const Ref<Object> lamp : lamps) lamp->SetActive(lit);
    }
}

} // namespace bw
