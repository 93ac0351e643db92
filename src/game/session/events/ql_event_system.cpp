/*
 * Resolves a name to an event: it finds the scene's registry, indexes the registry's list on the
 * first lookup and searches the map, giving null when there is no registry or no such name.
 */
#include "game/session/events/ql_event_system.h"

#include "engine/scene/find.h"

namespace bw {

Ref<QlEventSystem> QlEventSystem::Instance() {
    if (instance) return instance;
    // An empty result settles nothing, since the next call searches again.
    return instance = FindFirst<QlEventSystem>();
}

void QlEventSystem::OnCreate() {
    if (objectInstance && objectInstance != this) return object().DestroyNow();
    object().root().KeepAcrossScenes();
    objectInstance = this;
}

void QlEventSystem::IndexEvents() {
    // A registry that is asked before its list is set indexes it at the next lookup.
    if (!eventsList) return;
    indexed = true;
    // `emplace` leaves an existing key alone, so the earlier entry wins.
    for (const Ref<QlEvent> event : eventsList->events)
        if (event) eventsDict.emplace(event->name, event);
}

QlEvent* QlEventSystem::Find(std::string_view name) {
    const Ref<QlEventSystem> registry = Instance();
    if (!registry) return nullptr;
    if (!registry->indexed) registry->IndexEvents();
    const auto found = registry->eventsDict.find(name);
    return found == registry->eventsDict.end() ? nullptr : found->second.get();
}

} // namespace bw
