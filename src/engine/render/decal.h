#pragma once

#include "engine/render/texture.h"
#include "engine/render/visual.h"

namespace bw {

/// Projects a mark along its object's +z onto the surfaces that face it. Turn it 90 degrees about x to point down.
class Decal : public Visual {
public:
    enum class Shape {
        Blob,    ///< A soft disc, like a shadow.
        Target,  ///< A ring with a dot in it.
        Frame,   ///< The outline of the rectangle, faintly filled.
        Picture, ///< `texture`.
    };

    Shape shape = Shape::Target;
    TexturePtr texture;
    Color color = kWhite;
    Vec2 size{1, 1};  ///< Metres.
    float range = 30; ///< Metres along +z.
    LayerMask ignoreLayers;

    void Collect(DrawList& list) const override;
};

} // namespace bw
