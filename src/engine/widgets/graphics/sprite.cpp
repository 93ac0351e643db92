/*
 * Makes and shares the sprites that are drawn from outlines, and answers for a sprite's
 * proportions and texture. The four factories pass `Cached` a kind, a name and a maker, and the
 * maker runs only when the app has no sprite under that pair yet. A picture's texture is instead
 * made by `PictureTexture` when it is first asked for, and kept in the sprite.
 */
#include "engine/widgets/graphics/sprite.h"

#include "engine/core/data_folder.h"
#include "engine/core/per_app.h"
#include "engine/widgets/graphics/font.h"

#include <fmt/core.h>

namespace bw {
namespace {

struct SpriteCache {
    std::map<std::string, Sprite> sprites;
};

Ref<Sprite> Cached(std::string_view kind, std::string_view name, const std::function<Sprite::Art()>& makeArt) {
    auto& sprites = PerApp<SpriteCache>().sprites;
    const std::string key = fmt::format("{} {}", kind, name);
    if (const auto found = sprites.find(key); found != sprites.end()) return found->second;
    // Runs before the key is inserted, so that a maker that throws leaves no blank sprite to be
    // found next time.
    Sprite::Art art = makeArt();
    Sprite& sprite = sprites[key];
    sprite.name = name;
    sprite.art = std::move(art);
    return sprite;
}

} // namespace

Ref<Sprite> Sprite::Icon(std::string_view name) {
    return Cached("icon", name, [&] { return Glyph{Font::IconNamed(name)}; });
}

Ref<Sprite> Sprite::Pictogram(std::string_view name) {
    return Cached("pictogram", name, [&] { return Svg{DataFolder::Read(fmt::format("pictograms/{}.svg", name))}; });
}

Ref<Sprite> Sprite::Rounded(float radius, float outline, float softness) {
    return Cached("box", fmt::format("{} {} {}", radius, outline, softness), [&] {
        return Box{radius, outline, softness};
    });
}

Ref<Sprite> Sprite::Disc(float hole) {
    return Cached("disc", fmt::format("{}", hole), [&] { return Circle{hole}; });
}

float Sprite::aspect() const {
    if (const auto* picture = std::get_if<Picture>(&art)) return picture->aspect;
    return std::holds_alternative<Box>(art) ? 0 : 1;
}

const std::shared_ptr<Texture>& Sprite::PictureTexture() const {
    // A null result is not remembered: the next call asks the maker again.
    if (const auto* picture = std::get_if<Picture>(&art); picture && !picture_) picture_ = picture->make();
    return picture_;
}

} // namespace bw
