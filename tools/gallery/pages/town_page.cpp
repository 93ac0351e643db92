#include "content/town/town_scenes.h"
#include "engine/scene/scenes.h"
#include "gallery/pages.h"
#include "gallery/stage.h"
#include "game/layers.h"
#include "game/session/scene_names.h"

namespace bw::gallery {
namespace {

/// The town brings its own land, sky and sun; the stage's meadow would lie in the same plane as its ground.
void ClearTheStage() {
    for (const Ref<Object> root : Scenes::Active().roots())
        if (root->name == "Meadow" || root->name == "Hills" || root->name == "Tree" || root->name == "Sun")
            root->DestroyNow();
}

struct View {
    const char* name;
    Vec3 eye, target;
};

// From the base and each yard, and from the roads as a driver sees them: a cab is about 3 m above the road.
constexpr View kViews[] = {
    {"base-from-road", {4404, 59, 2478}, {4346, 55, 2506}},
    {"base-to-town", {4335, 59, 2522}, {4470, 56, 2560}},
    {"products-store", {4396, 60, 2376}, {4442, 56, 2350}},
    {"gravel-pit", {4404, 61, 2318}, {4350, 56, 2345}},
    {"sawmill", {4406, 60, 2722}, {4356, 56, 2695}},
    {"avenue", {4557, 58, 2445}, {4560, 56, 2590}},
    {"ring-road", {4242, 58, 2446}, {4240, 56, 2590}},
    {"bridge", {4700, 58.5f, 2426}, {4900, 56, 2432}},
    {"one-way", {4402, 58, 2768}, {4400, 56, 2900}},
    {"lights", {4572, 58, 2625}, {4556, 56, 2592}},
    {"river", {4790, 60, 2520}, {4830, 53, 2640}},
    {"bridge-from-the-bank", {4775, 58, 2480}, {4812, 54, 2430}},
    {"far-bank", {5075, 58, 2510}, {5080, 56, 2690}},
    {"over-the-town", {4250, 230, 2150}, {4620, 55, 2640}},
};

} // namespace

void BuildTownPage(Stage& stage) {
    ClearTheStage();
    DefineLayers();
    town::DefineTownScenes();
    for (const std::string_view scene : {SceneNames::kLevel, SceneNames::kExtraObjects, SceneNames::kProps})
        Scenes::Load(scene, LoadMode::Additive);
    for (const View& view : kViews) stage.Look({view.name, view.eye, view.target, 55});
}

} // namespace bw::gallery
