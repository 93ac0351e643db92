#include "game/roads/traffic/ai_car_looks.h"

#include "engine/core/random.h"
#include "engine/render/mesh_renderer.h"

namespace bw {

void AIColor::OnEnable() {
    if (paints.empty()) return;
    // The paint is the renderer's, not its material's, so every car of a shape still draws in one call.
    const Color paint = Random::Shared().Pick(paints);
    for (const Ref<MeshRenderer> renderer : meshRenderers)
        if (renderer) renderer->paint = paint;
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
