#include "content/town/town_scenes.h"

#include "content/town/fixtures.h"
#include "content/town/layout.h"
#include "content/town/places.h"
#include "content/town/road_network.h"
#include "content/town/road_surface.h"
#include "content/town/scenery.h"
#include "content/town/terrain.h"
#include "content/town/terrain_shape.h"
#include "content/traffic/traffic.h"
#include "engine/physics/collider.h"
#include "engine/render/environment.h"
#include "engine/scene/scenes.h"
#include "game/roads/ql_road_manager.h"
#include "game/scenery/sky_rotation.h"
#include "game/session/scene_names.h"

namespace bw::town {
namespace {

/// Metres: below the deepest pit and the river's bed, and well above 0, where the guard of positions takes over.
constexpr float kKillzoneHeight = 30;
constexpr float kKillzoneDepth = 10;
constexpr float kKillzoneReach = 6000; ///< Metres across, beyond the hills.

void AddKillzone(Scene& scene) {
    const Layout& layout = Layout::Get();
    const Vec2 middle = layout.playable.center();
    Object& zone = scene.Root("Killzone").Tagged("Killzone").At({middle.x, kKillzoneHeight, middle.y});
    zone.Add<BoxCollider>(Vec3{kKillzoneReach, kKillzoneDepth, kKillzoneReach}).SetTrigger(true);
}

void AddDaylight(Scene& scene) {
    scene.Root("Sun").Turned(Sun::kAfternoonEuler).Add<Sun>();
    Object& sky = scene.Root("Sky");
    sky.Add<Sky>();
    sky.Add<SkyRotation>(); // The clouds drift.
}

void BuildRoads(Scene& scene) {
    QLRoadManager& roads = BuildRoadNetwork(scene);
    traffic::BuildTraffic(scene, roads, Layout::Get().playable);
}

void BuildLand(Scene& scene) {
    const TerrainShape shape(Layout::Get());
    BuildTerrain(scene, Layout::Get(), shape);
    BuildRoadSurface(scene, *scene.Find("RoadManager")->Get<QLRoadManager>(), shape);
}

void BuildGrounds(Scene& scene) {
    BuildPlaces(scene, Layout::Get());
    AddKillzone(scene);
    AddDaylight(scene);
}

} // namespace

void DefineTownScenes() {
    // A background load builds one of these a tick, so the loading screen keeps moving.
    Scenes::Define(SceneNames::kLevel, BuildRoads);
    Scenes::Define(SceneNames::kLevel, BuildLand);
    Scenes::Define(SceneNames::kLevel, BuildGrounds);
    Scenes::Define(SceneNames::kExtraObjects, [](Scene& scene) { BuildFixtures(scene, Layout::Get()); });
    // The buildings and the traffic lights must stand before the restore, which closes roads by the lights' lanes.
    Scenes::Define(SceneNames::kExtraObjects,
                   [](Scene& scene) { BuildScenery(scene, Layout::Get(), SceneryPart::Buildings); });
    Scenes::Define(SceneNames::kProps,
                   [](Scene& scene) { BuildScenery(scene, Layout::Get(), SceneryPart::Decoration); });
}

} // namespace bw::town
