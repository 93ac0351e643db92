#include "game/ui/frame/sprites_atlas.h"

#include "engine/core/per_app.h"
#include "engine/scene/resources.h"
#include "engine/widgets/graphics/sprite.h"

namespace bw {

SpritesAtlas& SpritesAtlas::GetInstance() { return PerApp<SpritesAtlas>(); }

Ref<Sprite> SpritesAtlas::GetSprite(std::string_view atlasName, std::string_view spriteName) {
    const RefList<Sprite>* sheet = atlases.Find(atlasName);
    // A sheet that has no sprites is remembered as empty, and not looked for again.
    if (!sheet) sheet = &(atlases[std::string(atlasName)] = Resources::LoadAll<Sprite>(atlasName));
    for (const Ref<Sprite> sprite : *sheet)
        if (sprite && sprite->name == spriteName) return sprite;
    return nullptr;
}

} // namespace bw
