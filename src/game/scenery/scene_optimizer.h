#pragma once

#include "engine/scene/component.h"

namespace bw {

/// A level builder's tool: drops the switched-off renderers below its object and shows the rest through one level
/// of detail, so that far-off scenery is culled as one. Run on demand, never by the game.
class SceneOptimizer : public Component {
public:
    float LODRange = 0.4f; ///< The share of the view's height below which the scenery is not drawn.

    /// The clean-up. It prints nothing, whatever its name says.
    void PrintObjectNumber();
};

} // namespace bw
