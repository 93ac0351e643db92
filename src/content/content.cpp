#include "content/content.h"

#include "content/town/road_network.h"
#include "engine/scene/scenes.h"
#include "game/layers.h"
#include "game/session/scene_names.h"

namespace bw {

void RegisterContent() {
    DefineLayers();
    Scenes::Define(SceneNames::kLevel, town::BuildRoadNetwork);
}

} // namespace bw
