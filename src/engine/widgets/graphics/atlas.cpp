/*
 * Packs bitmaps onto square texture pages in shelves, left to right and then downwards, and
 * remembers where each went. Glyph and Svg render on the first request for a key and answer from
 * the maps afterwards; Store places the pixels and opens a new page when the current one is full.
 * References to entries stay valid until Trim clears the maps.
 */
#include "engine/widgets/graphics/atlas.h"

#include <cstring>
#include <utility>

namespace bw {
namespace {

constexpr int kPageSide = 1024;
constexpr int kMaxPages = 6;
constexpr int kWhiteSide = 4;
/// Clear texels around an entry. One of them is drawn with it, which keeps its edges soft.
constexpr int kGutter = 2;

} // namespace

const Atlas::Entry& Atlas::Glyph(Font::Face face, char32_t code, int pixelsPerEm) {
    const auto [entry, isNew] = glyphs_.try_emplace({face, code, pixelsPerEm});
    if (isNew) entry->second = Store(Font::Get(face).Render(code, pixelsPerEm));
    return entry->second;
}

const Atlas::Entry& Atlas::Svg(const std::string& source, int side) {
    // The key holds the address of the source, not its text, so equal strings at two addresses are
    // rendered twice.
    const auto [entry, isNew] = drawings_.try_emplace({&source, side});
    if (isNew) entry->second = Store(RenderSvg(source, side).Cropped());
    return entry->second;
}

const TexturePtr& Atlas::CurrentPage() {
    if (!page_) StartPage();
    return page_;
}

void Atlas::Trim() {
    if (pageCount_ > kMaxPages) *this = {};
}

void Atlas::StartPage() {
    // Clear white, so that filtering does not darken the edges.
    page_ = Texture::Filled(kPageSide, kPageSide, kWhite.WithAlpha(0));
    for (int y = 0; y < kWhiteSide; ++y)
        for (int x = 0; x < kWhiteSide; ++x) page_->SetPixel(x, y, kWhite);
    ++pageCount_;
    x_ = kWhiteSide + kGutter;
    y_ = kGutter;
    shelfHeight_ = kWhiteSide;
}

Atlas::Entry Atlas::Store(const Bitmap& bitmap) {
    // The limit of 1008 leaves room beside the white square, since 6 + 1008 + 2 fits in 1024, so a
    // fresh page can take the bitmap. What is empty or larger gets an entry without a page.
    if (bitmap.width == 0 || std::max(bitmap.width, bitmap.height) > kPageSide - 4 * kWhiteSide) return {};
    if (x_ + bitmap.width + kGutter > kPageSide) {
        x_ = kGutter;
        y_ += std::exchange(shelfHeight_, 0) + kGutter;
    }
    if (!page_ || y_ + bitmap.height + kGutter > kPageSide) StartPage();

    for (int row = 0; row < bitmap.height; ++row) {
        for (int column = 0; column < bitmap.width; ++column) {
            const std::uint8_t* texel = &bitmap.pixels[std::size_t(row * bitmap.width + column) * 4];
            if (texel[3] != 0)
                std::memcpy(&page_->pixels[std::size_t((y_ + row) * kPageSide + x_ + column) * 4], texel, 4);
        }
    }
    page_->Changed();

    // One clear texel more on each side: 10 by 12 becomes 12 by 14. The gutter of two gives each
    // neighbour its own.
    const Vec2 size{float(bitmap.width + 2), float(bitmap.height + 2)};
    const Vec2 corner{float(x_ - 1), float(y_ - 1)};
    x_ += bitmap.width + kGutter;
    shelfHeight_ = std::max(shelfHeight_, bitmap.height);
    return {page_,
            Rect::FromMinMax(corner / kPageSide, (corner + size) / kPageSide),
            {bitmap.offset.x - 1, bitmap.offset.y - 1, size.x, size.y}};
}

} // namespace bw
