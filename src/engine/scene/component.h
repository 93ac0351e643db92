#pragma once

#include "engine/core/event.h"
#include "engine/core/routine.h"
#include "engine/core/time.h"
#include "engine/scene/object.h"

namespace bw {

class Collider;
struct Contact;

/// A message sent by name with `Object::Send`.
struct Message {
    std::string_view name;
    const std::any& argument;
};

/// A piece of behaviour or data on an object. A class overrides the handlers that it needs, and pays for no others.
///
/// The handlers are private here so that only the engine calls them. A class declares its overrides private too, or
/// protected where a subclass extends them. An exception that leaves a handler is logged and counted.
class Component : public Tracked {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    /// Not yet available in a constructor.
    Object& object() const { return *object_; }
    Transform& transform() const { return object_->transform(); }

    bool enabled() const { return enabled_; }
    /// Enabled, and on an object that is active in the hierarchy: between `OnEnable` and `OnDisable`.
    bool activeAndEnabled() const { return live_; }
    void SetEnabled(bool enabled);

    /// Removes this component alone, later in this tick. `object().Destroy()` removes the object.
    void DestroyComponent();
    void DestroyComponentNow();

    template <class T>
    Ref<T> Get() const {
        return object_->Get<T>();
    }
    template <class T>
    RefList<T> GetAll() const {
        return object_->GetAll<T>();
    }
    template <class T>
    Ref<T> GetInChildren(Inactive inactive = Inactive::Skip) const {
        return object_->GetInChildren<T>(inactive);
    }
    template <class T>
    RefList<T> GetAllInChildren(Inactive inactive = Inactive::Skip) const {
        return object_->GetAllInChildren<T>(inactive);
    }
    template <class T>
    Ref<T> GetInParents(Inactive inactive = Inactive::Skip) const {
        return object_->GetInParents<T>(inactive);
    }

    /// Runs the routine up to its first wait. It ends when the object is deactivated or the component destroyed, but
    /// not when the component is disabled. On an inactive object nothing starts.
    RoutineHandle StartRoutine(Routine routine) { return StartRoutine({}, std::move(routine)); }
    RoutineHandle StartRoutine(std::string_view name, Routine routine);
    /// Stops all that were started under that name.
    void StopRoutine(std::string_view name);
    void StopAllRoutines();
    bool IsRoutineRunning(std::string_view name) const;
    /// A routine that waits so many game seconds and then calls `action`.
    RoutineHandle After(float seconds, std::function<void()> action);

protected:
    /// Subscribes a member function or a callable until this component is next disabled. Call it in `OnEnable`.
    template <class... Args, class Self, class Handler>
    void ListenWhileEnabled(Event<Args...>& event, Self* self, Handler handler) {
        subscriptions_.push_back({event, event.Add(self, std::move(handler))});
    }

private:
    friend class Lifecycle;
    friend class Object;

    /// Once, when the object first becomes active, even if the component is disabled. The whole tree is present.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before the first of the per-tick handlers. It waits while the component is disabled.
    virtual void OnStart() {}
    virtual void OnDisable() {}
    /// Only if `OnCreate` ran. References to everything that is destroyed along with it still hold.
    virtual void OnDestroy() {}

    // The per-tick handlers. Each default strikes the component from that handler's list.

    /// Before each simulation step; not while time is stopped.
    virtual void OnPhysicsStep();
    virtual void OnFrame();
    /// After the frame's handlers, waits and animators.
    virtual void OnLateFrame();

    // These reach disabled components too, as long as their object is active.

    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnContactEnter(const Contact& /*contact*/) {}
    virtual void OnContactStay(const Contact& /*contact*/) {}
    virtual void OnContactExit(const Contact& /*contact*/) {}
    virtual void OnJointBreak(float /*force*/) {}
    virtual void OnMessage(const Message& /*message*/) {}

    /// True for the engine's own components. In a tree that wakes, these are all ready before any of the game's is
    /// created.
    virtual bool WakesFirst() const { return false; }

    struct Subscription {
        Ref<EventBase> event;
        EventBase::ListenerId id;
    };
    static constexpr int kUnlisted = -1, kNoHandler = -2;

    Object* object_ = nullptr;
    std::vector<RoutineHandle> routines_;
    std::vector<Subscription> subscriptions_;
    std::array<int, 3> tickSlots_{kUnlisted, kUnlisted, kUnlisted}; ///< Places in the per-tick handlers' lists.
    bool enabled_ = true;
    bool created_ = false;
    bool live_ = false;
    bool started_ = false;
    bool dying_ = false;
};

} // namespace bw
