#pragma once

#include "engine/core/containers.h"
#include "engine/scene/layer.h"
#include "engine/scene/transform.h"

#include <any>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace bw {

class Component;
class Scene;

/// Whether a lookup also sees objects that are not active in the hierarchy.
enum class Inactive { Skip, Include };

/// What stays as it was when an object changes its parent.
enum class Keep { WorldPose, LocalPose };

/// For engine components that mirror an object elsewhere: in the physics world, or in a batch of meshes.
/// An observer takes note and returns; it must not change the scene.
class ObjectObserver {
public:
    /// `origin` is the transform that was written: the object's own, or an ancestor's.
    virtual void OnMoved(const Transform& /*origin*/) {}
    /// The object or one of its ancestors has a new parent.
    virtual void OnReparented() {}
    virtual void OnLayerChanged() {}

protected:
    ~ObjectObserver() = default;
};

/// A node of the scene: a name, a transform, children and components.
///
/// Lookups include the object itself and go depth-first in sibling order. They find a component by its class, by a
/// base class or by an interface.
class Object final : public Tracked {
public:
    std::string name;
    std::string tag;

    /// A new, empty and active root of the active scene.
    static Object& Create(std::string name);
    ~Object() override;

    // Building. These chain: `root.Child("Arm").At({0, 1, 0}).Add<Arm>()`.

    /// A new last child, on this object's layer.
    Object& Child(std::string childName);
    Object& At(Vec3 localPosition);
    Object& Turned(Vec3 localEuler);
    Object& Scaled(Vec3 localScale);
    Object& Tagged(std::string_view newTag);
    Object& OnLayer(Layer layer);
    Object& Hidden();

    /// On an object that is active in the hierarchy, the component is created and enabled before this returns.
    template <class T, class... Args>
    T& Add(Args&&... args) {
        return static_cast<T&>(Attach(new T(std::forward<Args>(args)...)));
    }
    template <class T>
    T& GetOrAdd() {
        const Ref<T> existing = Get<T>();
        return existing ? *existing : Add<T>();
    }

    // State.

    Transform& transform() const { return transform_; }
    Scene& scene() const;
    Layer layer() const { return layer_; }
    void SetLayer(Layer layer);
    /// Also of everything below.
    void SetLayerOfTree(Layer layer);
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    /// Runs the handlers of the whole tree at once. Deactivating ends its routines.
    void SetActive(bool active);
    /// The names from the root down, joined by "/".
    std::string Path() const;

    // Hierarchy.

    /// Empty for a root.
    Ref<Object> parent() const { return parent_; }
    Object& root();
    /// A copy, so the children may change while it is walked.
    RefList<Object> children() const { return {children_.begin(), children_.end()}; }
    int childCount() const { return Count(children_); }
    /// Throws when there is no such child.
    Object& ChildAt(int index) const { return *children_.at(index); }
    /// By a name or a path of names below this object, hidden or not.
    Ref<Object> Find(std::string_view path) const;
    /// By its name, at any depth, hidden or not.
    Ref<Object> FindDescendant(std::string_view descendantName);
    /// This object and everything below it.
    RefList<Object> Tree(Inactive inactive = Inactive::Skip);
    /// True for the ancestor itself too.
    bool IsWithin(const Object& ancestor) const;
    /// With no parent the object becomes a root of the scene that it is in.
    void SetParent(Ref<Object> newParent, Keep keep = Keep::WorldPose);
    int siblingIndex() const;
    /// An index beyond the siblings means last.
    void SetSiblingIndex(int index);

    // Components.

    template <class T>
    Ref<T> Get() const {
        return Cast<T>(First(&Is<T>));
    }
    template <class T>
    RefList<T> GetAll() const {
        return CastAll<T>(All(&Is<T>));
    }
    template <class T>
    Ref<T> GetInChildren(Inactive inactive = Inactive::Skip) const {
        return Cast<T>(FirstBelow(&Is<T>, inactive));
    }
    template <class T>
    RefList<T> GetAllInChildren(Inactive inactive = Inactive::Skip) const {
        return CastAll<T>(AllBelow(&Is<T>, inactive));
    }
    template <class T>
    Ref<T> GetInParents(Inactive inactive = Inactive::Skip) const {
        return Cast<T>(FirstAbove(&Is<T>, inactive));
    }
    template <class T>
    RefList<T> GetAllInParents(Inactive inactive = Inactive::Skip) const {
        return CastAll<T>(AllAbove(&Is<T>, inactive));
    }

    /// Hands a message to `OnMessage` of each of this object's components, at once. An inactive object takes none.
    void Send(std::string_view message, const std::any& argument = {});

    // The end of its life.

    /// Destroys the tree later in this tick. Until then it lives on as it is.
    void Destroy();
    void DestroyAfter(float seconds);
    /// References empty at once. The memory lasts to the end of the tick, so a running handler may still return.
    void DestroyNow();
    /// `Destroy` for every child.
    void DestroyChildren();
    /// Lets a root outlive scene changes. A root of a scene that is being built moves when that scene wakes.
    void KeepAcrossScenes();

    // For the engine's own systems.

    void AddObserver(ObjectObserver& observer) { observers_.push_back(&observer); }
    void RemoveObserver(ObjectObserver& observer) { std::erase(observers_, &observer); }
    /// Not a copy: for walks that run no handler.
    const std::vector<Object*>& childrenView() const { return children_; }
    const std::vector<Component*>& componentsView() const { return components_; }

    using Test = bool (*)(Component*);
    template <class T>
    static bool Is(Component* component) {
        return dynamic_cast<T*>(component) != nullptr;
    }
    template <class T>
    static Ref<T> Cast(Component* component) {
        return dynamic_cast<T*>(component);
    }
    template <class T>
    static RefList<T> CastAll(const std::vector<Component*>& components) {
        RefList<T> result(components.size());
        for (std::size_t i = 0; i < components.size(); ++i) result[i] = Cast<T>(components[i]);
        return result;
    }
    Component* FirstBelow(Test test, Inactive inactive) const;
    std::vector<Component*> AllBelow(Test test, Inactive inactive) const;

private:
    friend class Component;
    friend class Lifecycle;
    friend class Scene;
    friend class Template;
    friend class Transform;

    explicit Object(std::string objectName);

    Component& Attach(Component* owned);
    Component* First(Test test) const;
    void Collect(Test test, std::vector<Component*>& found) const;
    std::vector<Component*> All(Test test) const;
    Component* FirstAbove(Test test, Inactive inactive) const;
    std::vector<Component*> AllAbove(Test test, Inactive inactive) const;
    bool Sees(Inactive inactive) const { return activeInHierarchy_ || inactive == Inactive::Include; }

    std::vector<Object*>& Siblings() const;
    void NotifyReparented();
    /// Ends the hold under which a tree is built, and wakes it if it is active.
    void Release();
    void RefreshActivity();
    /// Brings the tree's flags up to date without running a handler, and lists the components that this concerns.
    void UpdateActivity(RefList<Component>& changed);
    bool IsDying() const;

    mutable Transform transform_{*this};
    Object* parent_ = nullptr;
    Ref<Scene> scene_;                   ///< Of a root only.
    std::vector<Object*> children_;      ///< Owned.
    std::vector<Component*> components_; ///< Owned.
    std::vector<ObjectObserver*> observers_;
    Layer layer_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool held_ = false;         ///< Kept asleep while it is built.
    bool dying_ = false;        ///< The top of a tree whose destruction is under way.
    bool keepOnWaking_ = false; ///< A root of a scene under construction, to be kept across scenes once it wakes.
};

} // namespace bw
