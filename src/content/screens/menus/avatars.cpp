/*
 * Keeps the fixed list of avatar names and registers a sprite under the sheet's path for each,
 * with the art of a pictogram: foreman takes that of avatar-foreman.
 */
#include "content/screens/menus/avatars.h"

#include "engine/scene/resources.h"
#include "engine/widgets/graphics/sprite.h"
#include "game/ui/profiles/ui_profile.h"

#include <fmt/format.h>

namespace bw::screens {

const std::vector<std::string>& AvatarNames() {
    // Built on the first call and kept, so the returned reference stays valid.
    static const std::vector<std::string> names{"foreman", "surveyor", "operator", "engineer"};
    return names;
}

void AddAvatarSprites() {
    for (const std::string& name : AvatarNames()) {
        const std::string path = fmt::format("{}/{}", UIProfile::kAvatarSheet, name);
        Resources::Add<Sprite>(path).art = Sprite::Pictogram("avatar-" + name)->art;
    }
}

} // namespace bw::screens
