#include "content/content.h"

#include "content/menu_scenes.h"
#include "content/screens/boot.h"
#include "content/town/town_scenes.h"
#include "engine/scene/scenes.h"
#include "game/construction/catalogue/catalogue_loader.h"
#include "game/layers.h"
#include "game/session/scene_names.h"

namespace bw {

void RegisterContent() {
    LoadCatalogue();
    DefineLayers();
    Scenes::Define(SceneNames::kBoot, screens::BuildBoot);
#ifdef BRACKWOLD_MENUS
    DefineMenuScenes();
#endif
    town::DefineTownScenes();
}

} // namespace bw
