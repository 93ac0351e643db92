/*
 * Carries out scene loads and unloads from a queue whose front request alone is worked on. A load
 * runs its builders on a scene that stays in the request, and only when it enters does that scene
 * join the loaded ones, wake, get announced and have its objects started. An exception from a
 * builder or a listener is reported and the load goes on.
 */
#include "engine/scene/scene_director.h"

#include "engine/core/failures.h"
#include "engine/core/per_app.h"
#include "engine/scene/lifecycle.h"

namespace bw {
namespace {

constexpr float kProgressWhenBuilt = 0.9f;

} // namespace

SceneDirector::SceneDirector() { active = scenes_.emplace_back(std::make_unique<Scene>("Empty")).get(); }

void SceneDirector::Define(std::string_view name, Scenes::Builder build) {
    definitions_[std::string(name)].push_back(std::move(build));
}

std::shared_ptr<SceneLoad> SceneDirector::RequestLoad(std::string_view name, LoadMode mode, bool inBackground) {
    if (!IsDefined(name)) throw std::invalid_argument("there is no scene named " + std::string(name));
    requests_.push_back({std::string(name), std::make_shared<SceneLoad>(), mode, inBackground});
    return requests_.back().load;
}

// A request without a load is how `Advance` knows an unload. The name is not checked here: if no
// such scene is loaded when its turn comes, the request simply ends.
void SceneDirector::RequestUnload(std::string_view name) { requests_.push_back({std::string(name), nullptr}); }

void SceneDirector::RunRequests() {
    // What a waking scene asks for waits for the next tick, so that scenes which load each other cannot hang one.
    for (int waiting = Count(requests_); waiting > 0 && Advance(requests_.front()); --waiting) requests_.pop_front();
}

bool SceneDirector::Advance(Request& request) {
    if (!request.load) {
        if (const Ref<Scene> scene = Scenes::Find(request.name)) Remove({scene});
        return true;
    }
    // Made on the first tick of work and kept in the request, so a load spread over several ticks
    // resumes where it stopped.
    if (!request.scene) {
        request.scene = std::make_unique<Scene>(request.name);
        request.scene->building_ = true;
    }
    const int builders = Count(definitions_[request.name]);
    while (request.buildersRun < builders) {
        RunNextBuilder(request);
        // With three builders the progress goes 0.3, 0.6, 0.9.
        request.load->progress = kProgressWhenBuilt * float(request.buildersRun) / float(builders);
        // This returns even after the last builder, so a background load with two builders enters
        // on the third tick at the earliest.
        if (request.inBackground) return false;
    }
    if (!request.load->allowWaking) return false;
    Enter(request);
    return true;
}

void SceneDirector::RunNextBuilder(Request& request) {
    // Roots that the builder makes in any other way belong to its scene too.
    const Ref<Scene> previous = std::exchange(active, request.scene.get());
    try {
        // The builder is copied because it may itself define more, which can move the stored ones.
        // Counting it before it runs means that one that throws is not run again.
        const Scenes::Builder build = definitions_[request.name][request.buildersRun++];
        build(*request.scene);
    } catch (...) {
        Failures::ReportCurrentException("building the scene " + request.name);
    }
    // Reached after a failure too, since the handler above swallows the exception.
    active = previous;
}

void SceneDirector::Enter(Request& request) {
    // Listed before the new scene joins `scenes_`, or a single load would replace itself.
    const RefList<Scene> replaced = request.mode == LoadMode::Single ? Loaded() : RefList<Scene>{};
    Empty(replaced);
    Scene& scene = *scenes_.emplace_back(std::move(request.scene));
    Remove(replaced);

    scene.Wake();
    try {
        loaded.Raise(scene);
    } catch (...) {
        Failures::ReportCurrentException("announcing the scene " + request.name);
    }
    PerApp<Lifecycle>().RunStarts();
    *request.load = {.progress = 1, .isDone = true};
}

void SceneDirector::Remove(const RefList<Scene>& scenes) {
    // A scene does not delete its roots when it is destroyed, so they must go first.
    Empty(scenes);
    std::erase_if(scenes_, [&](const auto& scene) { return Contains(scenes, scene.get()); });
    // There is always at least one scene, so that `active` has something to refer to.
    if (scenes_.empty()) scenes_.push_back(std::make_unique<Scene>("Empty"));
    if (!active) active = scenes_.front().get();
}

void SceneDirector::Empty(const RefList<Scene>& scenes) {
    // Again and again, because a last handler may make new roots.
    for (;;) {
        RefList<Object> roots;
        for (const Ref<Scene> scene : scenes) roots.insert(roots.end(), scene->roots_.begin(), scene->roots_.end());
        if (roots.empty()) return;
        PerApp<Lifecycle>().DestroyNow(roots);
    }
}

void SceneDirector::Shutdown() {
    // The scenes go first, as they would in a scene change, while what is kept across scenes can still serve them.
    Empty(Loaded());
    Empty(All());
    // Scenes still being built are in no list but their requests.
    for (const Request& request : requests_)
        if (request.scene) Empty({request.scene.get()});
    Empty({prototypes});
}

RefList<Scene> SceneDirector::Loaded() const {
    RefList<Scene> scenes;
    for (const auto& scene : scenes_) scenes.emplace_back(scene.get());
    return scenes;
}

RefList<Scene> SceneDirector::All() {
    RefList<Scene> scenes = Loaded();
    scenes.emplace_back(persistent);
    return scenes;
}

} // namespace bw
