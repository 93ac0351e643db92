#pragma once

#include "engine/core/per_app.h"
#include "engine/scene/component.h"
#include "game/session/events/ql_event.h"

#include <map>

namespace bw {

class QlEventsList : public Asset {
public:
    RefList<QlEvent> events; ///< Of two with one name, the first counts.
};

/// The registry of named events. The first to wake outlives scene changes, and any later one destroys itself.
class QlEventSystem : public Component {
public:
    Ref<QlEventsList> eventsList;

    static Ref<QlEventSystem> Instance();

    /// Empty without a registry, for an unknown name, and for an event of another payload.
    template <class T>
    static Ref<T> GetEvent(std::string_view name) {
        return dynamic_cast<T*>(Find(name));
    }

private:
    void OnCreate() override;
    static QlEvent* Find(std::string_view name);

    static inline Ref<QlEventSystem> objectInstance;
    std::map<std::string, Ref<QlEvent>, std::less<>> eventsDict;
};

/// Reaches the named event of payload class `T`. Where there is none, it raises nothing and is never heard.
///
///     Named::SteeringEvent.Run("SteerX", 1.0f);
///     ListenWhileEnabled(Named::SteeringEvent(), this, &Vehicle::ReceiveInput);
///     QlEvents<QlEventFloat>{eventName}.Run(value);
template <class T>
struct QlEvents {
    std::string_view name;

    Ref<T> Find() const { return QlEventSystem::GetEvent<T>(name); }

    template <class... Payload>
    void Run(Payload&&... payload) const {
        if (const Ref<T> event = Find()) event->Run(std::forward<Payload>(payload)...);
    }

    /// The list to listen on.
    typename T::Listeners& operator()() const {
        const Ref<T> event = Find();
        return event ? event->ev : PerApp<T>().ev;
    }
};

} // namespace bw
