#include "engine/scene/object.h"

#include "engine/scene/component.h"

#include <typeinfo>
#include <unordered_map>

namespace bw {
namespace {

/// A lookup's test asks of a component's class alone, as `Object::Is` does, so its answer for each class is worked out
/// once: a dynamic_cast walks the class tree and compares the classes' names as strings, and the lookups by type try
/// every component of a whole scene.
class KnownClasses {
public:
    bool Pass(Object::Test test, Component* component) {
        const auto [known, added] = answers_.try_emplace({&typeid(*component), test}, false);
        if (added) known->second = test(component);
        return known->second;
    }

private:
    struct Key {
        const std::type_info* type;
        Object::Test test;
        bool operator==(const Key&) const = default;
    };
    struct Hash {
        std::size_t operator()(const Key& key) const {
            return std::hash<const std::type_info*>{}(key.type) * 31 + std::hash<Object::Test>{}(key.test);
        }
    };
    std::unordered_map<Key, bool, Hash> answers_;
};

/// The test, as it answers for the component's class.
auto Remembered(Object::Test test) {
    // Each thread keeps its own, as a lookup may run off the main thread.
    thread_local KnownClasses known;
    return [test](Component* component) { return known.Pass(test, component); };
}

/// `O` is `Object`, const or not.
template <class O, class Visit>
void Walk(O& object, Inactive inactive, const Visit& visit) {
    if (inactive == Inactive::Skip && !object.activeInHierarchy()) return;
    visit(object);
    for (O* child : object.childrenView()) Walk(*child, inactive, visit);
}

} // namespace

Ref<Object> Object::Find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    for (Object* child : children_) {
        if (child->name != path.substr(0, slash)) continue;
        if (slash == path.npos) return child;
        if (const Ref<Object> found = child->Find(path.substr(slash + 1))) return found;
    }
    return {};
}

Ref<Object> Object::FindDescendant(std::string_view descendantName) {
    if (name == descendantName) return this;
    for (Object* child : children_)
        if (const Ref<Object> found = child->FindDescendant(descendantName)) return found;
    return {};
}

RefList<Object> Object::Tree(Inactive inactive) {
    RefList<Object> tree;
    Walk(*this, inactive, [&](Object& object) { tree.emplace_back(object); });
    return tree;
}

Component* Object::First(Test test) const {
    const auto found = std::ranges::find_if(components_, Remembered(test));
    return found == components_.end() ? nullptr : *found;
}

void Object::Collect(Test test, std::vector<Component*>& found) const {
    std::ranges::copy_if(components_, std::back_inserter(found), Remembered(test));
}

std::vector<Component*> Object::All(Test test) const {
    std::vector<Component*> found;
    Collect(test, found);
    return found;
}

Component* Object::FirstBelow(Test test, Inactive inactive) const {
    if (!Sees(inactive)) return nullptr;
    if (Component* found = First(test)) return found;
    for (const Object* child : children_)
        if (Component* found = child->FirstBelow(test, inactive)) return found;
    return nullptr;
}

std::vector<Component*> Object::AllBelow(Test test, Inactive inactive) const {
    std::vector<Component*> found;
    Walk(*this, inactive, [&](const Object& object) { object.Collect(test, found); });
    return found;
}

Component* Object::FirstAbove(Test test, Inactive inactive) const {
    for (const Object* object = this; object; object = object->parent_)
        if (Component* found = object->Sees(inactive) ? object->First(test) : nullptr) return found;
    return nullptr;
}

std::vector<Component*> Object::AllAbove(Test test, Inactive inactive) const {
    std::vector<Component*> found;
    for (const Object* object = this; object; object = object->parent_)
        if (object->Sees(inactive)) object->Collect(test, found);
    return found;
}

} // namespace bw
