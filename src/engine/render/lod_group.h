#pragma once

#include "engine/render/mesh.h"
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
    /// The coarsest level that has renderers. It throws the shadow whichever level is shown, for at the shadow map's
    /// resolution the two look alike, and a machine near the camera, even behind it, then costs the shadow pass a
    /// fraction of its triangles.
    int shadowLevel() const { return shadowLevel_; }

private:
    std::vector<Level> levels_;
    int shadowLevel_ = -1;
    Bounds localBounds_;
};

/// Makes `coarse` the twin that `AddCoarseLevel` gives every renderer of `mesh`, in place of a simplified copy: for a
/// shape that simplifying cannot thin, such as many small blocks, its maker draws a coarser one by hand.
void SetCoarseTwin(const Mesh& mesh, MeshPtr coarse);

/// Gives each renderer of the tree a coarser twin on the same object, so that moving parts stay joined at a distance,
/// and puts a group on `root` that shows the fine renderers while the tree looks at least `fineHeight` of the view's
/// height, then the twins down to `coarseHeight`, and then nothing. A twin keeps about `share` of its mesh's triangles.
/// A mesh with texture coordinates is shown at both levels as it is.
LodGroup& AddCoarseLevel(Object& root, float share, float fineHeight, float coarseHeight);

} // namespace bw
