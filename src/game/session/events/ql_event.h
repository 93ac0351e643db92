#pragma once

#include "engine/core/event.h"
#include "engine/scene/resources.h"

namespace bw {

/// An event that is found by its name, which is the asset's `name`. This is what the events of every payload share.
class QlEvent : public Asset {
public:
    std::string description;
    bool isLocked = false; ///< A locked event calls nobody.
    bool showLog = false;  ///< Logs every operation.

    virtual int GetListenersCount() const = 0;

protected:
    /// Logs the event's name followed by `what`, if `showLog` is set.
    void Trace(std::string_view what) const;
    /// Whether a run reaches anybody.
    bool BeginRun(int listenerCount) const;
};

/// A receiving object and one of its operations, or a callable that lasts as long as the object does. Without an
/// object it is absent, and no event takes it.
template <class Owner, class Handler>
struct EventListener {
    Owner* owner = nullptr;
    Handler handler;
};
/// Spelled out for compilers that do not yet deduce an aggregate's arguments from its fields.
template <class Owner, class Handler>
EventListener(Owner*, Handler) -> EventListener<Owner, Handler>;

/// The body of every named event class: `Self` is the class, `Args` its payload.
///
/// A class may hide the texts that its `Add` and `Remove` log, and `kOperatorsTestForAbsence`.
template <class Self, class... Args>
class QlEventOf : public QlEvent {
public:
    using Listeners = Event<Args...>;
    /// What a listener is called as.
    using Function = typename Listeners::Callback;

    static constexpr std::string_view kAddText = " --- Add(VoidFunction b)";
    static constexpr std::string_view kRemoveText = " --- Remove(VoidFunction b)";
    /// Whether `+` and `-` answer an absent listener with an absent event.
    static constexpr bool kOperatorsTestForAbsence = true;

    Listeners ev;

    /// An absent owner changes nothing.
    template <class Owner, class Handler>
    Self& Add(Owner* owner, Handler handler) {
        Trace(Self::kAddText);
        if (owner) ev.Add(owner, std::move(handler));
        return self();
    }
    /// Takes out the last subscription of that operation of `owner`, if there is one.
    template <class Method>
    Self& Remove(const Tracked* owner, Method method) {
        Trace(Self::kRemoveText);
        ev.Remove(owner, method);
        return self();
    }

    /// A failure in a listener ends the run, and reaches the caller.
    void Run(Args... args) const {
        if (!BeginRun(ev.ListenerCount())) return;
        ev.Raise(args...);
        Trace(" successful called");
    }
    /// Counts before the run, and also when the event is locked.
    int RunAndReturnListenersCount(Args... args) const {
        Trace(" --- RunAndReturnListenersCount()");
        const int count = GetListenersCount();
        Run(args...);
        return count;
    }
    int GetListenersCount() const override {
        Trace(" --- GetListenersCount()");
        return ev.ListenerCount();
    }

private:
    Self& self() { return static_cast<Self&>(*this); }
};

template <class E>
concept NamedEventClass = std::derived_from<E, QlEvent> && requires {
    E::kOperatorsTestForAbsence;
};

/// `event = event + EventListener{this, &Crane::OnSteering}`. An absent event stays absent; so does the event, for
/// most classes, when the listener is absent.
template <NamedEventClass E, class Owner, class Handler>
Ref<E> operator+(Ref<E> event, EventListener<Owner, Handler> listener) {
    if (!event || (E::kOperatorsTestForAbsence && !listener.owner)) return nullptr;
    return event->Add(listener.owner, std::move(listener.handler));
}

template <NamedEventClass E, class Owner, class Method>
Ref<E> operator-(Ref<E> event, EventListener<Owner, Method> listener) {
    if (!event || (E::kOperatorsTestForAbsence && !listener.owner)) return nullptr;
    return event->Remove(listener.owner, listener.handler);
}

} // namespace bw
