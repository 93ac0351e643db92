/*
 * Turns a widget's shapes into triangles and quads for the overlay, in pixels from the top left.
 * Begin has to come first for each widget: it sets the frame, fade, scale and clip that the draw
 * calls use. Boxes and arcs become nested contours that DrawBands joins, with soft edges made by
 * fading alpha between them; letters and pictograms are quads from the atlas. Untextured shapes
 * use the atlas page drawn from last, so that they can share its texture.
 */
#include "engine/widgets/graphics/painter.h"

#include "engine/core/per_app.h"
#include "engine/platform/screen.h"
#include "engine/widgets/drawn_widgets.h"

namespace bw {
namespace {

/// Outlines up to this many pixels are rendered twice as large, which lets them sit between pixels.
constexpr float kLargestOversampled = 48;
constexpr int kLargestRendered = 512;
constexpr int kArcSegments = 64;

/// The edge of a rounded rectangle, moved inwards by `inset`.
std::vector<Vec2> RoundedEdge(const Rect& rect, float radius, float inset, int cornerSegments) {
    const float half = std::min(rect.width, rect.height) / 2;
    // A negative inset moves the edge outwards. For 100 by 40 with radius 10 and inset 2, the
    // corner is 8 and its centre 40 and 10 from the middle, so the edge lies at 48 and 18. The
    // limit keeps the edge from turning inside out.
    inset = std::min(inset, half);
    const float corner = std::max(std::min(radius, half) - inset, 0.0f);
    const Vec2 reach = rect.size() / 2 - Vec2{inset + corner, inset + corner};
    constexpr Vec2 kQuadrants[] = {{1, 1}, {-1, 1}, {-1, -1}, {1, -1}};

    std::vector<Vec2> points;
    for (int quadrant = 0; quadrant < 4; ++quadrant) {
        for (int step = 0; step <= cornerSegments; ++step) {
            const float angle = 90 * (float(quadrant) + DivideOrZero(float(step), float(cornerSegments)));
            points.push_back(rect.center() + reach * kQuadrants[quadrant] +
                             Vec2{CosDeg(angle), SinDeg(angle)} * corner);
        }
    }
    // Closed by its first point, since DrawBands joins only consecutive ones.
    points.push_back(points.front());
    return points;
}

std::vector<Vec2> Arc(Vec2 center, float radius, float share) {
    std::vector<Vec2> points;
    for (int step = 0; step <= kArcSegments; ++step) {
        // Sine for x and cosine for y run clockwise from the top: a share of 0.25 ends at the
        // right. A radius of zero still gives 65 points, as DrawBands needs.
        const float angle = 360 * share * float(step) / kArcSegments;
        points.push_back(center + Vec2{SinDeg(angle), CosDeg(angle)} * std::max(radius, 0.0f));
    }
    return points;
}

} // namespace

Painter::Painter(Overlay& overlay) : overlay_(overlay), atlas_(PerApp<Atlas>()) { atlas_.Trim(); }

void Painter::Begin(const Affine& frame, const DrawnWidget& widget) {
    frame_ = frame;
    alpha_ = widget.alpha;
    scale_ = widget.canvasScale;
    clip_ = {widget.clip.x, Screen::size().y - widget.clip.max().y, widget.clip.width, widget.clip.height};
    // Later widgets keep the page of the last glyph, as its white corner serves plain shapes too.
    if (!page_) page_ = atlas_.CurrentPage();
}

void Painter::ClipTo(const Rect& rect) {
    clip_ = Intersection(clip_, Rect::FromMinMax(ToScreen({rect.x, rect.max().y}), ToScreen({rect.max().x, rect.y})));
}

Vec2 Painter::ToScreen(Vec2 point) const {
    const Vec3 world = frame_.Point({point.x, point.y, 0});
    return {world.x, Screen::size().y - world.y};
}

Color Painter::Faded(Color color) const {
    return {Clamp01(color.r), Clamp01(color.g), Clamp01(color.b), Clamp01(color.a) * alpha_};
}

void Painter::DrawBox(const Rect& rect, Sprite::Box box, Color color, const TexturePtr& texture) {
    if (rect.width <= 0 || rect.height <= 0) return;
    // Half a pixel in the canvas's units, so a fade from -fringe to fringe is one pixel wide.
    const float fringe = 0.5f / scale_;
    const float radiusPixels = std::min({box.radius, rect.width / 2, rect.height / 2}) * scale_;
    const int segments = radiusPixels > 0 ? 2 + int(std::sqrt(radiusPixels) * 1.5f) : 0;
    const auto edge = [&](float inset, float alpha) {
        return Contour{RoundedEdge(rect, box.radius, inset, segments), alpha};
    };

    std::vector<Contour> contours;
    // A plain rectangle keeps hard edges, so that neighbours meet without a seam.
    if (box.radius == 0 && box.softness == 0) contours = {edge(0, 1)};
    else if (box.softness > 0) contours = {edge(0, 0), edge(box.softness * 0.4f, 0.2f), edge(box.softness, 1)};
    else contours = {edge(-fringe, 0), edge(fringe, 1)};
    if (box.outline > 0) {
        // On a rounded box, an outline of 2 at scale 1 has full alpha from 0.5 to 1.5 and is gone
        // at 2.5. The lower bound keeps the contours in order when the outline is thinner than a
        // pixel.
        contours.push_back(edge(std::max(box.outline - fringe, fringe), 1));
        contours.push_back(edge(box.outline + fringe, 0));
    }
    DrawBands(contours, box.outline > 0 ? Inside::Empty : Inside::Filled, color, texture, rect);
}

void Painter::DrawArc(Vec2 center, float radius, float hole, float share, Color color) {
    if (share <= 0) return;
    const float fringe = 0.5f / scale_;
    const float inner = radius * hole;
    // Without a hole the inner contour shrinks to the centre, so the bands alone fill the disc.
    std::vector<Contour> contours{{Arc(center, radius + fringe, share), 0},
                                  {Arc(center, radius - fringe, share), 1},
                                  {Arc(center, hole > 0 ? inner + fringe : 0, share), 1}};
    if (hole > 0) contours.push_back({Arc(center, inner - fringe, share), 0});
    DrawBands(contours, Inside::Empty, color, nullptr, {});
}

void Painter::DrawBands(const std::vector<Contour>& contours, Inside inside, Color color, const TexturePtr& texture,
                        const Rect& mapped) {
    color = Faded(color);
    std::vector<Overlay::Vertex> vertices;
    for (const Contour& contour : contours) {
        for (const Vec2 point : contour.points) {
            const Vec2 uv = texture
                                ? Vec2{(point.x - mapped.x) / mapped.width, (mapped.max().y - point.y) / mapped.height}
                                : Atlas::kWhiteTexel;
            vertices.push_back({ToScreen(point), uv, color.WithAlpha(color.a * contour.alpha)});
        }
    }

    // The contours must have the same number of points, so that point i of one faces point i +
    // length, on the next.
    const int length = Count(contours.front().points);
    const int innermost = (Count(contours) - 1) * length;
    std::vector<int> indices;
    for (int outer = 0; outer < innermost; outer += length)
        for (int i = outer; i < outer + length - 1; ++i)
            indices.insert(indices.end(), {i, i + 1, i + length, i + 1, i + length + 1, i + length});
    // A fan from the innermost contour's first point. A plain rectangle has five points, the last
    // equal to the first, and gets the triangles 0 1 2 and 0 2 3.
    for (int i = 1; inside == Inside::Filled && i < length - 2; ++i)
        indices.insert(indices.end(), {innermost, innermost + i, innermost + i + 1});
    overlay_.AddTriangles(vertices, indices, texture ? texture : page_, clip_);
}

int Painter::RenderedSize(float size) const {
    const float pixels = size * scale_;
    // 16 units at scale 1.5 are 24 pixels and are rendered at 48; 60 pixels are rendered at 60.
    // Whole sizes let the atlas find them again.
    return Clamp(RoundToInt(pixels <= kLargestOversampled ? pixels * 2 : pixels), 1, kLargestRendered);
}

void Painter::DrawGlyph(Font::Face face, char32_t code, Vec2 origin, float size, Color color) {
    const int rendered = RenderedSize(size);
    DrawEntry(atlas_.Glyph(face, code, rendered), origin, size / float(rendered), color);
}

void Painter::DrawSvg(const std::string& source, const Rect& square, Color color) {
    const int rendered = RenderedSize(square.width);
    DrawEntry(atlas_.Svg(source, rendered), {square.x, square.max().y}, square.width / float(rendered), color);
}

void Painter::DrawEntry(const Atlas::Entry& entry, Vec2 origin, float unitsPerTexel, Color color) {
    if (!entry.page) return;
    page_ = entry.page;
    // A baseline on a pixel's edge keeps the letters crisp.
    const float baseline = ToScreen(origin).y;
    // The four corners get the same shift, so the size is kept; x is left alone, which preserves
    // the spacing of letters.
    const Vec2 snap{0, std::round(baseline) - baseline};
    const auto corner = [&](Vec2 share) {
        const Vec2 texel = entry.box.min() + entry.box.size() * share;
        return Overlay::Vertex{ToScreen(origin + Vec2{texel.x, -texel.y} * unitsPerTexel) + snap,
                               entry.uv.min() + entry.uv.size() * share, Faded(color)};
    };
    overlay_.AddQuad({corner({0, 0}), corner({1, 0}), corner({1, 1}), corner({0, 1})}, page_, clip_);
}

} // namespace bw
