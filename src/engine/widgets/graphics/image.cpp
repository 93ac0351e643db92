/*
 * Draws a sprite, a plain box or a texture into the widget's rectangle by choosing the Painter
 * call that suits the art.
 */
#include "engine/widgets/graphics/image.h"

#include "engine/widgets/graphics/painter.h"

namespace bw {
namespace {

const Sprite::Art kPlain = Sprite::Box{};

/// The largest rectangle of that aspect in the middle of `room`.
Rect Letterboxed(const Rect& room, float aspect) {
    // Into 200 by 100, aspect 1 gives 100 by 100; into 100 by 100, aspect 2 gives 100 by 50.
    const float width = std::min(room.width, room.height * aspect);
    const Vec2 half = Vec2{width, width / aspect} / 2;
    return Rect::FromMinMax(room.center() - half, room.center() + half);
}

Rect FilledPart(Rect whole, Image::Fill fill, float amount) {
    if (fill == Image::Fill::Horizontal) whole.width *= amount;
    if (fill == Image::Fill::Vertical) whole.height *= amount;
    return whole;
}

} // namespace

void Image::Paint(Painter& painter) const {
    const Color shade = color * tint;
    const float amount = Clamp01(fillAmount);
    const Rect room = rect().rect();
    const Sprite::Art& art = sprite ? sprite->art : kPlain;
    // A box is made smaller instead of clipped, so its corners stay round when partly filled. An
    // image without a sprite ends here too, which is why `sprite` can be used below.
    if (const auto* box = std::get_if<Sprite::Box>(&art))
        return painter.DrawBox(FilledPart(room, fill, amount), *box, shade);

    const bool stretches = !preserveAspect && std::holds_alternative<Sprite::Picture>(art);
    const Rect area = stretches ? room : Letterboxed(room, sprite->aspect());
    // The clip hides the rest of the art without squeezing it.
    if (fill == Fill::Horizontal || fill == Fill::Vertical) painter.ClipTo(FilledPart(area, fill, amount));

    // Only a circle follows a radial fill; other art is drawn whole.
    if (const auto* circle = std::get_if<Sprite::Circle>(&art))
        painter.DrawArc(area.center(), area.width / 2, circle->hole, fill == Fill::Radial ? amount : 1, shade);
    else if (const auto* glyph = std::get_if<Sprite::Glyph>(&art))
        painter.DrawGlyph(Font::Face::Icons, glyph->code, {area.x, area.max().y}, area.width, shade);
    else if (const auto* svg = std::get_if<Sprite::Svg>(&art)) painter.DrawSvg(svg->source, area, shade);
    else painter.DrawBox(area, {}, shade, sprite->PictureTexture());
}

void TextureImage::Paint(Painter& painter) const {
    if (texture) painter.DrawBox(rect().rect(), {cornerRadius}, color * tint, texture);
}

} // namespace bw
