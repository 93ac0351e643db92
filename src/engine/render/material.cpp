/*
 * Builds materials and gives access to their values by name. Two names lead to plain fields and
 * all others to the maps, so an entry put into `colors` or `textures` under one of those two is
 * not seen by the getters here.
 */
#include "engine/render/material.h"

#include "engine/core/per_app.h"

namespace bw {
namespace {

constexpr std::string_view kMainColor = "_Color", kMainTexture = "_BaseMap";

struct DefaultMaterial {
    MaterialPtr material = Material::Make();
};

} // namespace

MaterialPtr Material::Make(Shader shader, Color color) {
    auto material = std::make_shared<Material>();
    material->shader = std::move(shader);
    material->color = color;
    return material;
}

// One shared object for all who ask: a change to it shows on everything that uses it.
const MaterialPtr& Material::Default() { return PerApp<DefaultMaterial>().material; }

Color Material::GetColor(std::string_view key) const { return key == kMainColor ? color : colors.Get(key, kClear); }

// The choice yields a reference, so the assignment lands in the field or in the map's entry.
void Material::SetColor(std::string_view key, Color value) {
    (key == kMainColor ? color : colors[std::string(key)]) = value;
}

TexturePtr Material::GetTexture(std::string_view key) const { return key == kMainTexture ? texture : textures.Get(key); }

void Material::SetTexture(std::string_view key, TexturePtr value) {
    (key == kMainTexture ? texture : textures[std::string(key)]) = std::move(value);
}

} // namespace bw
