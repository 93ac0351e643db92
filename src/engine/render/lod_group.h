#pragma once

#include "engine/render/view.h"
#include "engine/scene/component.h"

namespace bw {

class MeshRenderer;

/// Shows one of several sets of renderers, by how large they look.
class LodGroup : public Component {
public:
    struct Level {
        float screenHeight = 0; ///< The least share of the view's height at which this level is shown.
        RefList<MeshRenderer> renderers;
    };

    /// From the finest to the coarsest. Below the last one's height nothing is shown.
    const std::vector<Level>& levels() const { return levels_; }
    /// Includes `RecalculateBounds`.
    void SetLevels(std::vector<Level> levels);
    void RecalculateBounds();

    /// The number of levels when none is shown.
    int LevelFor(const View& view) const;

private:
    std::vector<Level> levels_;
    Bounds localBounds_;
};

} // namespace bw
