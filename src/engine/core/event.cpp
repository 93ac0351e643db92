/*
 * Stores and prunes the listeners of an event and finds them again by id, owner or method. A
 * static event outlives the application, so `Append` enters it in a per-application set, which
 * empties it on destruction.
 */
#include "engine/core/event.h"

#include "engine/core/containers.h"
#include "engine/core/per_app.h"

#include <algorithm>

namespace bw {
namespace {

/// The static events that have had a listener in this application.
struct StaticEvents {
    RefSet<EventBase> events;

    ~StaticEvents() {
        for (const Ref<EventBase> event : events.Alive()) event->Clear();
    }
};

} // namespace

EventBase::ListenerId EventBase::Append(const Tracked* owner, MethodKey method, std::shared_ptr<void> callback) {
    static ListenerId lastId = 0;
    // The set's destructor leaves the list empty, so the first listener in the next application
    // registers the event again.
    if (isStatic_ && listeners_.empty()) PerApp<StaticEvents>().events.Add(this);
    // Sweeps out listeners whose owner has died, so that a long-lived event does not pile them up.
    std::erase_if(listeners_, [](const Listener& listener) { return !listener.Callable(); });
    listeners_.push_back({++lastId, owner ? owner->ticket() : Ticket{}, method, std::move(callback)});
    return lastId;
}

void EventBase::Remove(ListenerId id) {
    std::erase_if(listeners_, [id](const Listener& listener) { return listener.id == id; });
}

void EventBase::RemoveOwner(const Tracked* owner) {
    if (!owner) return;
    std::erase_if(listeners_, [owner](const Listener& listener) { return listener.owner == owner->ticket(); });
}

void EventBase::RemoveLast(const Tracked* owner, MethodKey method) {
    if (!owner) return;
    // Searches from the back: of A, B, A the third goes and the first stays.
    const auto found = std::find_if(listeners_.rbegin(), listeners_.rend(), [&](const Listener& listener) {
        return listener.owner == owner->ticket() && listener.method == method;
    });
    if (found != listeners_.rend()) Remove(found->id);
}

int EventBase::ListenerCount() const { return int(std::ranges::count_if(listeners_, &Listener::Callable)); }

int EventBase::StaticListenerCount() {
    int count = 0;
    for (const Ref<EventBase> event : PerApp<StaticEvents>().events.Alive()) count += event->ListenerCount();
    return count;
}

} // namespace bw
