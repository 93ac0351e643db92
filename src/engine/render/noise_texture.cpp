/*
 * Paints a tiling noise texture by mixing six grids of random values, from 5 cells across to 256,
 * with a different mix in each channel.
 */
#include "engine/render/noise_texture.h"

#include "engine/core/random.h"

namespace bw {
namespace {

constexpr int kSize = 512;

/// Random values on a square grid that wraps around, and smooth between them.
class Blotches {
public:
    explicit Blotches(int cells) : cells_(cells) {
        // The seed is the cell count, so each size of grid has its own sequence.
        Random random(cells);
        for (int i = 0; i < cells * cells; ++i) values_.push_back(random.Value());
    }

    float operator()(Vec2 uv) const {
        const Vec2 at = uv * float(cells_);
        const int x = int(at.x), y = int(at.y);
        // Blends along x within one row of the grid; the line below blends two such rows along y.
        const auto row = [&](int rowY) { return SmoothStep(Value(x, rowY), Value(x + 1, rowY), at.x - float(x)); };
        return SmoothStep(row(y), row(y + 1), at.y - float(y));
    }

private:
    // The remainder makes the right and bottom edges meet the left and top: with 5 cells, column 5
    // reads column 0.
    float Value(int x, int y) const { return values_[y % cells_ * cells_ + x % cells_]; }

    int cells_;
    std::vector<float> values_;
};

} // namespace

TexturePtr NoiseTexture() {
    const Blotches huge(5), large(11), medium(23), small(47), fine(101), grain(256);
    TexturePtr texture = Texture::Painted(kSize, kSize, [&](Vec2 uv) {
        const float h = huge(uv), l = large(uv), m = medium(uv), s = small(uv), f = fine(uv);
        // The weights of each channel add up to 1, so a mix stays within the range of its grids.
        return Color{0.5f * h + 0.5f * l, 0.55f * m + 0.45f * s, 0.4f * f + 0.6f * grain(uv),
                     0.3f * h + 0.38f * l + 0.18f * m + 0.09f * s + 0.05f * f};
    });
    texture->repeats = texture->mipmapped = true;
    return texture;
}

} // namespace bw
