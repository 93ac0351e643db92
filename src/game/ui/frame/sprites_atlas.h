#pragma once

#include "engine/core/containers.h"

#include <string>

namespace bw {

class Sprite;

/// The interface's icons by sheet and name. A sheet is a resource folder of sprites, read once.
class SpritesAtlas {
public:
    static constexpr std::string_view kDefaultSheet = "textures_atlas";

    static SpritesAtlas& GetInstance();

    /// Empty when there is no such sheet or sprite.
    Ref<Sprite> GetSprite(std::string_view atlasName, std::string_view spriteName);
    Ref<Sprite> GetSprite(std::string_view spriteName) { return GetSprite(kDefaultSheet, spriteName); }

private:
    OrderedMap<std::string, RefList<Sprite>> atlases;
};

/// The icon of a catalogue asset that names one by `iconAtlasName` and `iconName`.
template <class Item>
Ref<Sprite> IconOf(const Item& item) {
    return SpritesAtlas::GetInstance().GetSprite(item.iconAtlasName, item.iconName);
}

} // namespace bw
