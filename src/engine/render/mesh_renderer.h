#pragma once

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/visual.h"

#include <optional>

namespace bw {

class LodGroup;
struct View;

/// Shows a mesh at its object. `SetEnabled` hides and shows it. Those that share mesh and material are drawn together.
class MeshRenderer : public Visual {
public:
    MeshPtr mesh;
    MaterialPtr material; ///< Shared, unless `OwnMaterial` has copied it.
    /// Takes the place of the material's colour, for this renderer alone.
    std::optional<Color> color;
    Color paint = kWhite; ///< Of the mesh's repaintable vertices.
    bool castsShadow = true;

    /// Without a material it takes the default one.
    explicit MeshRenderer(MeshPtr shownMesh = nullptr, MaterialPtr surface = nullptr);

    /// Replaces a shared material by a copy for this renderer, the first time it is called.
    const MaterialPtr& OwnMaterial();
    /// The same for the mesh; an empty one when there is none.
    const MeshPtr& OwnMesh();

    /// In the world.
    Bounds bounds() const;
    /// Whether it is shown and within the main camera's view. Answers whether or not pictures are drawn.
    bool isVisible() const;

    void Collect(DrawList& list) const override;

private:
    friend class LodGroup;

    bool IsAtShownLevel(const View& view) const;

    std::weak_ptr<Material> ownMaterial_;
    std::weak_ptr<Mesh> ownMesh_;
    Ref<LodGroup> lodGroup_;
    unsigned lodLevels_ = 0; ///< A bit for each level of that group that shows it.
};

} // namespace bw
