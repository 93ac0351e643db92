/*
 * Turns a shared recipe into trees of objects. Each instance is built while held, then released,
 * so its handlers run on a finished tree. Copies of a template share one recipe, and with it one
 * prototype, which is built on first use and never released.
 */
#include "engine/scene/template.h"

#include "engine/core/per_app.h"
#include "engine/scene/scene_director.h"

namespace bw {

struct Template::Recipe {
    std::string name;
    Builder build;
    Ref<Object> prototype;
};

Template::Template(std::string name, Builder build)
    : recipe_(std::make_shared<Recipe>(Recipe{std::move(name), std::move(build), {}})) {}

Template::Recipe& Template::recipe() const {
    if (!recipe_) throw EmptyRef("used an empty template");
    return *recipe_;
}

const std::string& Template::name() const { return recipe().name; }

Object& Template::BuildAsleep(Ref<Object> parent, Scene& scene) const {
    // The scene matters only without a parent. An empty template throws here, before anything is
    // made.
    Object& root = parent ? parent->Child(name()) : scene.HeldRoot(name());
    root.held_ = true;
    root.activeInHierarchy_ = false;
    root.layer_ = kDefaultLayer;
    try {
        recipe().build(root);
    } catch (...) {
        // A builder that throws leaves no half-built tree behind.
        root.DestroyNow();
        throw;
    }
    return root;
}

Object& Template::Instantiate(Ref<Object> parent) const {
    Object& root = BuildAsleep(parent, Scenes::Active());
    root.Release();
    return root;
}

Object& Template::Instantiate(Pose worldPose, Ref<Object> parent) const {
    Object& root = BuildAsleep(parent, Scenes::Active());
    // Set before the release, so that waking components already find the object in its place.
    root.transform().SetPose(worldPose);
    root.Release();
    return root;
}

Object& Template::Prototype() const {
    if (!recipe().prototype) recipe().prototype = BuildAsleep({}, PerApp<SceneDirector>().prototypes);
    return *recipe().prototype;
}

} // namespace bw
