/*
 * Forwards the public scene functions to the application's one `SceneDirector`. Loads and unloads
 * are only queued here, while lookups and the choice of the active scene take effect at once.
 */
#include "engine/scene/scenes.h"

#include "engine/core/per_app.h"
#include "engine/scene/scene_director.h"

namespace bw::Scenes {
namespace {

SceneDirector& Director() { return PerApp<SceneDirector>(); }

} // namespace

void Define(std::string_view name, Builder build) { Director().Define(name, std::move(build)); }
bool IsDefined(std::string_view name) { return Director().IsDefined(name); }

// The load's handle is dropped, so nobody can clear `allowWaking` and hold the scene back.
void Load(std::string_view name, LoadMode mode) { Director().RequestLoad(name, mode, false); }

std::shared_ptr<SceneLoad> LoadInBackground(std::string_view name, LoadMode mode) {
    return Director().RequestLoad(name, mode, true);
}

void Unload(std::string_view name) { Director().RequestUnload(name); }
bool IsLoading() { return Director().IsLoading(); }

Ref<Scene> Find(std::string_view name) {
    // When several scenes share a name, the one loaded first is found.
    for (const Ref<Scene> scene : All())
        if (scene->name() == name) return scene;
    return {};
}

RefList<Scene> All() { return Director().All(); }
Scene& Active() { return *Director().active; }

bool SetActive(std::string_view name) {
    const Ref<Scene> scene = Find(name);
    // An unknown name leaves the active scene as it was.
    if (scene) Director().active = scene;
    return scene != nullptr;
}

Event<Scene&>& Loaded() { return Director().loaded; }

} // namespace bw::Scenes
