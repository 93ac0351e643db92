#pragma once

#include "engine/scene/object.h"

#include <functional>

namespace bw {

/// A recipe for a tree of objects: a name and a builder function. It is cheap to copy, and may be empty.
///
/// The builder runs for every instance, while the tree is asleep, so no handler sees it half wired. What is costly to
/// make and never changes, such as a mesh, should be made once and shared.
class Template {
public:
    using Builder = std::function<void(Object& root)>;

    Template() = default;
    Template(std::string name, Builder build);

    explicit operator bool() const { return recipe_ != nullptr; }
    /// True for copies of one template.
    bool operator==(const Template&) const = default;

    // The rest throws an `EmptyRef` on an empty template.

    const std::string& name() const;

    // An instance bears the template's name. If it is active, its components are created and enabled before these
    // return.

    /// With the local pose that the builder gives it. Without a parent it is a root of the active scene.
    Object& Instantiate(Ref<Object> parent = {}) const;
    Object& Instantiate(Pose worldPose, Ref<Object> parent = {}) const;

    /// An instance that never wakes and that no search finds, for reading what the builder sets.
    /// Look into it with `Inactive::Include`.
    Object& Prototype() const;

private:
    struct Recipe;

    Recipe& recipe() const;
    Object& BuildAsleep(Ref<Object> parent, Scene& scene) const;

    std::shared_ptr<Recipe> recipe_;
};

} // namespace bw
