#pragma once

#include "engine/scene/component.h"

namespace bw {

class MeshRenderer;

/// Gives a car a new colour each time it leaves the pool.
class AIColor : public Component {
public:
    RefList<MeshRenderer> meshRenderers;

private:
    void OnEnable() override;
};

/// A car's turn signals.
class AILights : public Component {
public:
    Ref<Object> yellowFL, yellowFR, yellowRL, yellowRR;

    void HandleOnTurnLeftStart() { Signal({yellowFL, yellowRL}); }
    void HandleOnTurnRightStart() { Signal({yellowFR, yellowRR}); }
    void HandleOnTurnEnd();

private:
    void Signal(RefList<Object> lamps);
    static Routine BlinkLights(RefList<Object> lamps);
};

} // namespace bw
