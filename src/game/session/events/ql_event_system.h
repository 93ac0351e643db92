#pragma once

#include "engine/core/per_app.h"
#include "engine/scene/component.h"
#include "game/session/events/typed_events.h"

#include <map>

namespace bw {

/// The authored list of named events. Of two with one name, the first counts; empty entries are skipped.
class QlEventsList : public Asset {
public:
    RefList<QlEvent> events;
};

/// The registry of named events. The first to wake outlives scene changes, and any later one destroys itself.
///
/// Its name map is made at the first lookup, so events added to the list later are not found.
class QlEventSystem : public Component {
public:
    Ref<QlEventsList> eventsList;

    /// The registry that lookups use; empty while the loaded scenes hold none.
    static Ref<QlEventSystem> Instance();

    /// Empty without a registry, for an unknown name, and for an event of any other class, a subclass included.
    template <class T>
    static Ref<T> GetEvent(std::string_view name) {
        QlEvent* event = Find(name);
        return event && typeid(*event) == typeid(T) ? static_cast<T*>(event) : nullptr;
    }

private:
    void OnCreate() override;
    void IndexEvents();
    static QlEvent* Find(std::string_view name);

    static inline Ref<QlEventSystem> objectInstance; ///< The one that woke first.
    static inline Ref<QlEventSystem> instance;       ///< The one that lookups found.
    std::map<std::string, Ref<QlEvent>, std::less<>> eventsDict;
    bool indexed = false;
};

/// A name under which an event of class `T` is looked up, at each use. Where there is none, it raises nothing and
/// is never heard.
///
///     Named::SteeringEvent.Run("SteerX", 1.0f);
///     ListenWhileEnabled(Named::SteeringEvent(), this, &Vehicle::ReceiveInput);
///     Ref<QlEventFloat> fade = QlEvents<QlEventFloat>::Instance()[eventName];
template <class T>
struct NamedEvent {
    std::string_view name;

    Ref<T> Find() const { return QlEventSystem::GetEvent<T>(name); }
    operator Ref<T>() const { return Find(); }
    /// The registry holds what its list was authored with, so writing under a name changes nothing.
    const NamedEvent& operator=(Ref<T> /*event*/) const { return *this; }

    template <class... Payload>
    void Run(Payload&&... payload) const {
        if (const Ref<T> event = Find()) event->Run(std::forward<Payload>(payload)...);
    }

    /// The list to listen on: a list of its own, heard by nobody, where the name has no event.
    typename T::Listeners& operator()() const {
        const Ref<T> event = Find();
        return event ? event->ev : PerApp<T>().ev;
    }
};

/// Looks up the named events of class `T`.
template <class T>
class QlEvents {
public:
    static QlEvents& Instance() { return PerApp<QlEvents>(); }

    /// Use it at once: it keeps the name as a view.
    NamedEvent<T> operator[](std::string_view name) const { return {name}; }
};

} // namespace bw
