#pragma once

#include "engine/render/overlay.h"
#include "engine/widgets/graphics/atlas.h"
#include "engine/widgets/graphics/sprite.h"

namespace bw {

struct DrawnWidget;

/// Turns shapes in a widget's own space into the overlay's triangles, with edges that are one pixel soft.
class Painter {
public:
    explicit Painter(Overlay& overlay);

    /// Sets the space, the clip and the alpha of what follows.
    void Begin(const Affine& frame, const DrawnWidget& widget);

    /// With a texture, that is stretched over the rectangle.
    void DrawBox(const Rect& rect, Sprite::Box box, Color color, const TexturePtr& texture = nullptr);
    /// `share` of a full turn, clockwise from the top.
    void DrawArc(Vec2 center, float radius, float hole, float share, Color color);
    /// `origin` is on the baseline of a letter, and at the top left of an icon. `size` is that of the em.
    void DrawGlyph(Font::Face face, char32_t code, Vec2 origin, float size, Color color);
    void DrawSvg(const std::string& source, const Rect& square, Color color);
    /// Cuts what follows to a part of the widget, until the next `Begin`.
    void ClipTo(const Rect& rect);

private:
    /// One contour of a shape. Neighbouring ones are joined into a band.
    struct Contour {
        std::vector<Vec2> points;
        float alpha = 1;
    };
    enum class Inside { Filled, Empty };

    Vec2 ToScreen(Vec2 point) const;
    int RenderedSize(float size) const;
    void DrawBands(const std::vector<Contour>& contours, Inside inside, Color color, const TexturePtr& texture,
                   const Rect& mapped);
    void DrawEntry(const Atlas::Entry& entry, Vec2 origin, float unitsPerTexel, Color color);
    Color Faded(Color color) const;

    Overlay& overlay_;
    Atlas& atlas_;
    TexturePtr page_; ///< The one in use, which plain shapes join.
    Affine frame_;
    Rect clip_; ///< From the top left.
    float alpha_ = 1;
    float scale_ = 1;
};

} // namespace bw
