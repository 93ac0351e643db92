#include "content/content.h"

#include "content/buildings/lifted_works.h"
#include "content/buildings/projects.h"
#include "content/fleet/breaker.h"
#include "content/fleet/concrete_machines.h"
#include "content/fleet/excavators/excavators.h"
#include "content/fleet/loaders.h"
#include "content/fleet/trucks.h"
#include "content/goods/product_pieces.h"
#include "content/landmarks/landmark_sites.h"
#include "content/level/level_start.h"
#include "content/menu_scenes.h"
#include "content/screens/boot.h"
#include "content/screens/hud/game_hud.h"
#include "content/screens/tutorial/tutorial_layer.h"
#include "content/services/achievements_catalogue.h"
#include "content/services/local_service_screens.h"
#include "content/services/rate_prompt.h"
#include "content/services/service_objects.h"
#include "content/services/service_settings.h"
#include "content/sounds/audio_objects.h"
#include "content/town/town_scenes.h"
#include "engine/platform/services/services.h"
#include "engine/scene/scenes.h"
#include "content/development/workshop.h"
#include "game/construction/catalogue/catalogue_loader.h"
#include "game/hud/notifications/notification_assets.h"
#include "game/layers.h"
#include "game/session/scene_names.h"

namespace bw {

void RegisterContent() {
    LoadCatalogue();
    BuildNotificationAssets(); // What each message that the game sends says, and how often it may repeat.
    landmarks::RegisterLandmarkContent();
    services::LoadAchievements();
    services::Settings();
    DefineLayers();
    fleet::RegisterTrucks();
    fleet::RegisterExcavators();
    fleet::RegisterConcreteMachines();
    goods::RegisterProductPieces();
    fleet::RegisterLoaders();
    fleet::RegisterBreaker();
    buildings::RegisterLotProjects();
    buildings::RegisterProjectModels();
    Scenes::Define(SceneNames::kBoot, screens::BuildBoot);
    Scenes::Define(SceneNames::kHud, screens::BuildGameHud);
    workshop::DefineWorkshop();
    // Before the session's own objects, which look for the services when they wake.
    Scenes::Define(SceneNames::kPreMenu, services::BuildServiceObjects);
    DefineMenuScenes();
    town::DefineTownScenes();
    // Before the level's start-up, whose tutorial shows its first page on the overlay at once.
    Scenes::Define(SceneNames::kLevel, screens::BuildTutorialLayer);
    level::DefineLevelStart();
    sounds::DefineSoundScenes();
    // Screens made with the kit, whose controls click through the interface's sounds.
    Services::SetScreens(std::make_unique<services::LocalServiceScreens>());
    Scenes::Define(SceneNames::kLevel, services::BuildRatePrompt);
}

} // namespace bw
