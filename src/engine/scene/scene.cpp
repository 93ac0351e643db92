/*
 * Holds the root objects of one scene from their making to their waking. Roots are made held, so
 * that they can be set up before any handler runs. A release or the scene's `Wake` then lets them
 * go.
 */
#include "engine/scene/scene.h"

#include "engine/core/per_app.h"
#include "engine/scene/lifecycle.h"

namespace bw {

Object& Scene::HeldRoot(std::string name) {
    Object& root = *roots_.emplace_back(new Object(std::move(name)));
    root.scene_ = this;
    root.held_ = true;
    return root;
}

Object& Scene::Root(std::string name) {
    Object& root = HeldRoot(std::move(name));
    root.Release();
    return root;
}

Ref<Object> Scene::Find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    for (Object* root : roots_) {
        if (root->name != path.substr(0, slash)) continue;
        // Roots may share a name, so a path that fails below one root is tried below the next.
        if (const Ref<Object> found = slash == path.npos ? root : root->Find(path.substr(slash + 1)).get())
            return found;
    }
    return {};
}

void Scene::Wake() {
    building_ = false;
    // Filled from every root before any component is woken, so the lifecycle gets the whole scene
    // as one batch.
    RefList<Component> components;
    for (Object* root : roots()) {
        root->held_ = false;
        root->UpdateActivity(components);
        if (std::exchange(root->keepOnWaking_, false)) root->KeepAcrossScenes();
    }
    PerApp<Lifecycle>().Wake(components);
}

} // namespace bw
