#include "content/level/level_start.h"

#include "content/level/seasons.h"
#include "content/level/starting_fleet.h"
#include "content/town/layout.h"
#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "game/layers.h"
#include "game/session/level/game_tutorial.h"
#include "game/session/level/level_start.h"
#include "game/session/level/play_time_counter.h"
#include "game/session/level/player.h"
#include "game/session/scene_names.h"
#include "game/ui/startup/scene_loaders.h"
#include "game/vehicles/cameras/vehicle_camera_controller.h"

namespace bw::level {
namespace {

/// Where the camera waits for the first vehicle: above the base, looking over the town.
constexpr Vec3 kWaitingViewPosition{4330, 70, 2470};
constexpr Vec3 kWaitingViewEuler{18, 40, 0};

void AddStartUp(Scene& scene) {
    Object& start = scene.Root("LevelStart");
    start.Add<LoadGUIOnStart>();
    start.Add<HudLoader>();
    start.Add<PlayTimeCounter>();
    start.Add<GameTutorial>().tutorialOn = true;
    // The road network takes the player to be here until a vehicle is driven.
    scene.Root("Player").At({4346, town::kGroundHeight, 2506}).Add<Player>();
}

void AddMainCamera(Scene& scene) {
    Object& view = scene.Root("MainCamera").Tagged(Camera::kMainTag).At(kWaitingViewPosition).Turned(kWaitingViewEuler);
    // The map's icons and route float over the town for the map's camera alone.
    view.Add<Camera>().cullingMask = LayerMask::All().Without(layers::kMap);
    view.Add<AudioListener>(); // The player hears from where the view is: the cab, or behind the machine.
    auto& rig = view.Add<VehicleCameraController>();
    // Ground, sites and the houses' walls (on the default layer) push the view in front of the vehicle; cars and loose
    // pieces do not.
    rig.collisionMask = LayerMask{layers::kGround, layers::kBuilding, layers::kDefault};
}

} // namespace

void DefineLevelStart() {
    Scenes::Define(SceneNames::kLevel, [](Scene& scene) {
        AddStartUp(scene);
        AddMainCamera(scene);
        AddStartingFleet(scene);
        AddSeasons(scene);
    });
}

} // namespace bw::level
