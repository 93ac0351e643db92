#pragma once

#include "engine/scene/object.h"

namespace bw {

/// A named group of root objects that are loaded and unloaded together.
class Scene final : public Tracked {
public:
    explicit Scene(std::string name) : name_(std::move(name)) {}

    const std::string& name() const { return name_; }
    /// A new last root. While the scene is being built it stays asleep, and wakes with all the others.
    Object& Root(std::string name);
    RefList<Object> roots() const { return {roots_.begin(), roots_.end()}; }
    /// By a path that begins with a root's name, hidden or not. Lets a later builder wire up what an earlier one made.
    Ref<Object> Find(std::string_view path) const;

    /// Not a copy: for walks that run no handler.
    const std::vector<Object*>& rootsView() const { return roots_; }

private:
    friend class Object;
    friend class Lifecycle;
    friend class SceneDirector;
    friend class Template;

    Object& HeldRoot(std::string name);
    void Wake();

    std::string name_;
    std::vector<Object*> roots_; ///< Owned.
    bool building_ = false;
};

} // namespace bw
