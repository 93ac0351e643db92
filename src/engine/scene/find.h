#pragma once

#include "engine/scene/object.h"

// Searches through every loaded scene, in load order and then depth-first. They walk the whole world, so keep what
// they find.
namespace bw {

/// A plain name finds only an active object. A path such as "Canvas/Map" finds hidden ones too; it may begin at any
/// depth, or at a root if it begins with "/".
Ref<Object> FindObject(std::string_view nameOrPath);
Ref<Object> FindWithTag(std::string_view tag);
RefList<Object> FindAllWithTag(std::string_view tag);
RefList<Object> AllObjects(Inactive inactive = Inactive::Skip);

Component* FindFirstComponent(Object::Test test, Inactive inactive);
std::vector<Component*> FindAllComponents(Object::Test test, Inactive inactive);

template <class T>
Ref<T> FindFirst(Inactive inactive = Inactive::Skip) {
    return Object::Cast<T>(FindFirstComponent(&Object::Is<T>, inactive));
}

template <class T>
RefList<T> FindAll(Inactive inactive = Inactive::Skip) {
    return Object::CastAll<T>(FindAllComponents(&Object::Is<T>, inactive));
}

/// The body of a single instance's accessor: the `T` on the active object of that name, remembered while it lives.
template <class T>
Ref<T> FindCached(std::string_view objectName) {
    static Ref<T> cached;
    if (cached) return cached;
    const Ref<Object> object = FindObject(objectName);
    return cached = object ? object->Get<T>() : nullptr;
}

/// The same for a single instance that is found by its type.
template <class T>
Ref<T> FindCached() {
    static Ref<T> cached;
    return cached ? cached : cached = FindFirst<T>();
}

} // namespace bw
