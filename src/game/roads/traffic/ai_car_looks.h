#pragma once

#include "engine/core/color.h"
#include "engine/scene/component.h"

#include <vector>

namespace bw {

class MeshRenderer;

/// Gives a car a new colour each time it leaves the pool.
class AIColor : public Component {
public:
    RefList<MeshRenderer> meshRenderers; ///< Each level of the body, so that the colour holds at a distance too.
    std::vector<Color> paints;           ///< One is picked at random; with none, the body keeps its own.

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
