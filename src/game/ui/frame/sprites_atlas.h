#pragma once

#include "engine/core/containers.h"

#include <string>

namespace bw {

class BuildingProject;
class Product;
class Sprite;
class VehicleObject;
class VehicleType;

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

/// The icons of vehicles, products and projects are pictures of their own models, drawn the first time that they are
/// shown and kept. The sheet's icon stands in for a thing whose model the content lacks; empty when both are missing.
Ref<Sprite> IconOf(const VehicleObject& vehicle);
Ref<Sprite> IconOf(const Product& product);
Ref<Sprite> IconOf(const BuildingProject& project);
/// A kind of vehicle looks like its first model: the one of the lowest level.
Ref<Sprite> IconOf(const VehicleType& type);

/// The icon of a catalogue asset that names one by `iconAtlasName` and `iconName`.
template <class Item>
Ref<Sprite> IconOf(const Item& item) {
    return SpritesAtlas::GetInstance().GetSprite(item.iconAtlasName, item.iconName);
}

} // namespace bw
