#pragma once

#include "engine/core/event.h"
#include "engine/scene/scene.h"

#include <functional>

namespace bw {

enum class LoadMode {
    Single,   ///< Replaces every loaded scene. Objects kept across scenes stay.
    Additive, ///< Joins them.
};

/// A scene load under way.
struct SceneLoad {
    float progress = 0;      ///< 0.9 when it is built, 1 when it is done.
    bool isDone = false;     ///< Every object of the scene has been created, enabled and started.
    bool allowWaking = true; ///< Clear it to hold the built scene at 0.9.
};

/// Defines, loads and unloads scenes. Changes take place at the end of a tick, in the order in which they were asked.
namespace Scenes {

using Builder = std::function<void(Scene&)>;

/// Adds a builder to the scene of that name, after any that it has. A background load runs one builder a tick.
void Define(std::string_view name, Builder build);
bool IsDefined(std::string_view name);

/// Throws for a name that is not defined.
void Load(std::string_view name, LoadMode mode = LoadMode::Single);
std::shared_ptr<SceneLoad> LoadInBackground(std::string_view name, LoadMode mode = LoadMode::Single);
void Unload(std::string_view name);
bool IsLoading();

/// Empty unless it is loaded. A scene counts as loaded from the moment it begins to wake.
Ref<Scene> Find(std::string_view name);
/// In load order, followed by the objects that are kept across scenes.
RefList<Scene> All();
/// Where new roots go.
Scene& Active();
/// False when no scene of that name is loaded.
bool SetActive(std::string_view name);

/// Raised when a scene has woken, before its objects start.
Event<Scene&>& Loaded();

} // namespace Scenes

} // namespace bw
