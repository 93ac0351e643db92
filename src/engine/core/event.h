#pragma once

#include "engine/core/ref.h"

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

namespace bw {

/// What the events of every signature share: the list of listeners and its bookkeeping.
class EventBase : public Tracked {
public:
    /// Identifies one subscription. Never 0.
    using ListenerId = std::uint64_t;

    void Remove(ListenerId id);
    /// Removes every listener that belongs to `owner`.
    void RemoveOwner(const Tracked* owner);
    void Clear() { listeners_.clear(); }
    /// Listeners whose owner is gone do not count.
    int ListenerCount() const;
    /// The listeners of every static event of this application, by the same count: a number that grows as scenes come
    /// and go shows a subscription that is never taken out.
    static int StaticListenerCount();

protected:
    /// The bytes of a pointer to a member function; zeros for any other callable.
    using MethodKey = std::array<std::byte, 2 * sizeof(void*)>;

    struct Listener {
        ListenerId id = 0;
        Ticket owner; ///< The default ticket for a listener that has no owner.
        MethodKey method{};
        std::shared_ptr<void> callback;

        bool Callable() const { return owner == Ticket{} || owner.valid(); }
    };

    template <class Method>
    static MethodKey KeyOf(Method method) {
        static_assert(sizeof(Method) == sizeof(MethodKey));
        MethodKey key;
        std::memcpy(key.data(), &method, sizeof method);
        return key;
    }

    ListenerId Append(const Tracked* owner, MethodKey method, std::shared_ptr<void> callback);
    void RemoveLast(const Tracked* owner, MethodKey method);
    /// Empties the list when the application ends, if the event is to outlive it.
    void MarkStatic() { isStatic_ = true; }

    std::vector<Listener> listeners_;

private:
    bool isStatic_ = false;
};

/// A list of listeners, called in subscription order. Duplicates are allowed.
///
/// A raise works on a snapshot: a listener added meanwhile waits for the next, and one removed meanwhile is still
/// called. A listener whose owner is destroyed is never called. Main thread only.
template <class... Args>
class Event : public EventBase {
public:
    using Callback = std::function<void(Args...)>;

    /// Subscribes a member function of `owner`, or any callable that lasts as long as `owner` does.
    /// Either may leave out all of the arguments.
    template <class Owner, class Handler>
    ListenerId Add(Owner* owner, Handler handler) {
        if constexpr (std::is_member_function_pointer_v<Handler>) {
            auto bound = [owner, handler]<class... A>(A&&... args) -> decltype(void((owner->*handler)(args...))) {
                (owner->*handler)(args...);
            };
            return Append(owner, KeyOf(handler), Wrap(bound));
        } else {
            return Append(owner, {}, Wrap(std::move(handler)));
        }
    }

    /// Subscribes a callable that belongs to nobody, and so must not capture anything that can die before the event.
    template <class Handler>
    ListenerId Add(Handler handler) {
        return Append(nullptr, {}, Wrap(std::move(handler)));
    }

    /// Removes the last subscription of that member function of `owner`, if there is one.
    template <class Method>
    void Remove(const Tracked* owner, Method method) {
        RemoveLast(owner, KeyOf(method));
    }
    using EventBase::Remove;

    void Raise(Args... args) const {
        if (listeners_.empty()) return;
        for (const Listener& listener : std::vector(listeners_))
            if (listener.Callable()) (*static_cast<Callback*>(listener.callback.get()))(args...);
    }

private:
    template <class Handler>
    static std::shared_ptr<void> Wrap(Handler handler) {
        if constexpr (std::is_invocable_v<Handler&, Args&...>) return std::make_shared<Callback>(std::move(handler));
        else return std::make_shared<Callback>([handler = std::move(handler)](Args...) mutable { handler(); });
    }
};

/// An event for a static member. It forgets its listeners when the application ends.
template <class... Args>
class StaticEvent : public Event<Args...> {
public:
    StaticEvent() { this->MarkStatic(); }
};

} // namespace bw
