/*
 * Searches start from the roots of the scenes in Scenes::All() and go down to an object or
 * component. Lookups of a single object by plain name or tag share one recursive walk, which takes
 * a test and stops at its first hit; the plural ones gather whole trees in the same root order.
 * Nothing is remembered here, so a call walks the world anew.
 */
#include "engine/scene/find.h"

#include "engine/scene/scenes.h"

namespace bw {
namespace {

/// `match` gives the object that was looked for, or null to go on.
template <class Match>
Object* FirstMatch(const std::vector<Object*>& objects, Inactive inactive, const Match& match) {
    for (Object* object : objects) {
        // Skipping an inactive object also skips all below it, which is right because nothing
        // below an inactive object is active in the hierarchy.
        if (inactive == Inactive::Skip && !object->activeInHierarchy()) continue;
        if (Object* found = match(*object)) return found;
        if (Object* found = FirstMatch(object->childrenView(), inactive, match)) return found;
    }
    return nullptr;
}

std::vector<Object*> AllRoots() {
    std::vector<Object*> roots;
    for (const Ref<Scene> scene : Scenes::All())
        roots.insert(roots.end(), scene->rootsView().begin(), scene->rootsView().end());
    return roots;
}

Ref<Object> FindFromRoot(std::string_view path) {
    for (const Ref<Scene> scene : Scenes::All())
        if (const Ref<Object> found = scene->Find(path)) return found;
    return {};
}

} // namespace

Ref<Object> FindObject(std::string_view nameOrPath) {
    const std::size_t slash = nameOrPath.find('/');
    if (slash == 0) return FindFromRoot(nameOrPath.substr(1));

    // For "Canvas/Map" the slash is at 6, so `first` is "Canvas" and the rest is "Map". Without a
    // slash, substr(0, npos) gives the whole name.
    const bool isPath = slash != nameOrPath.npos;
    const std::string_view first = nameOrPath.substr(0, slash);
    return FirstMatch(AllRoots(), isPath ? Inactive::Include : Inactive::Skip, [&](Object& object) -> Object* {
        if (object.name != first) return nullptr;
        // A null here does not end the search: a second "Canvas" that does have a "Map" can still
        // be found.
        return isPath ? object.Find(nameOrPath.substr(slash + 1)).get() : &object;
    });
}

Ref<Object> FindWithTag(std::string_view tag) {
    return FirstMatch(AllRoots(), Inactive::Skip, [tag](Object& each) { return each.tag == tag ? &each : nullptr; });
}

RefList<Object> FindAllWithTag(std::string_view tag) {
    RefList<Object> objects = AllObjects();
    std::erase_if(objects, [tag](Ref<Object> object) { return object->tag != tag; });
    return objects;
}

RefList<Object> AllObjects(Inactive inactive) {
    RefList<Object> objects;
    for (Object* root : AllRoots()) std::ranges::copy(root->Tree(inactive), std::back_inserter(objects));
    return objects;
}

Component* FindFirstComponent(Object::Test test, Inactive inactive) {
    for (const Object* root : AllRoots())
        if (Component* found = root->FirstBelow(test, inactive)) return found;
    return nullptr;
}

std::vector<Component*> FindAllComponents(Object::Test test, Inactive inactive) {
    std::vector<Component*> found;
    for (const Object* root : AllRoots()) std::ranges::copy(root->AllBelow(test, inactive), std::back_inserter(found));
    return found;
}

} // namespace bw
