#include "game/session/events/ql_event_system.h"

#include "engine/scene/find.h"

namespace bw {

Ref<QlEventSystem> QlEventSystem::Instance() {
    // A component of the registry's own scene may ask before the registry has woken.
    return objectInstance ? objectInstance : FindFirst<QlEventSystem>();
}

void QlEventSystem::OnCreate() {
    if (objectInstance) return object().DestroyNow();
    object().KeepAcrossScenes();
    objectInstance = this;
}

QlEvent* QlEventSystem::Find(std::string_view name) {
    const Ref<QlEventSystem> registry = Instance();
    if (!registry || !registry->eventsList) return nullptr;

    auto& byName = registry->eventsDict;
    if (byName.empty())
        for (const Ref<QlEvent> event : registry->eventsList->events)
            if (event) byName.emplace(event->name, event);
    const auto found = byName.find(name);
    return found == byName.end() ? nullptr : found->second.get();
}

} // namespace bw
