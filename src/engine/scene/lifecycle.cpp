/*
 * Drives components through creation, enabling, starting, ticking and destruction. Waking a new
 * component puts it in `starting_`; RunStarts moves it to the per-tick lists, which Run walks;
 * disabling takes it out again. What is destroyed first gets its last handlers, then expires so
 * that references empty, and is held in `buried_` until FreeDestroyed. Since a handler may
 * re-enter these methods, flags are set before a handler is called and state is read again after
 * it.
 */
#include "engine/scene/lifecycle.h"

#include "engine/core/failures.h"

namespace bw {
namespace {

constexpr std::array kPhases{Lifecycle::Phase::PhysicsStep, Lifecycle::Phase::Frame, Lifecycle::Phase::LateFrame};

// The result is a snapshot of references, so handlers may rearrange or destroy the trees while a
// caller walks it.
RefList<Component> ComponentsOf(const RefList<Object>& roots) {
    RefList<Component> components;
    for (const Ref<Object> root : roots) {
        if (!root) continue;
        const auto below = root->AllBelow([](Component* /*any*/) { return true; }, Inactive::Include);
        components.insert(components.end(), below.begin(), below.end());
    }
    return components;
}

} // namespace

template <class Call>
void Lifecycle::Guarded(Component& component, Call call) {
    try {
        std::invoke(call, component);
    } catch (...) {
        Failures::ReportCurrentException(component.object().Path() + " " + TypeName(typeid(component)));
    }
}

template <class Call>
void Lifecycle::SendToAll(Object& target, Call call) {
    // A handler may add or remove components, but rarely does: go by index, and look again only after a removal.
    const std::vector<Component*>& components = target.components_;
    for (int i = 0; i < Count(components) && target.activeInHierarchy_; ++i) {
        Component* component = components[i];
        if (component->created_) Guarded(*component, call);
        if (HasIndex(components, i) && components[i] == component) continue;
        const int movedTo = IndexOf(components, component);
        // If the component at 2 removes the one at 0, it is now at 1 and the loop goes on at 2
        // with the former 3. If it removes itself, `i` becomes 1 and the next is again 2.
        i = movedTo >= 0 ? movedTo : i - 1;
    }
}

void Lifecycle::SendTrigger(Object& target, Touch touch, Collider& other, const Tracked& otherLife) {
    SendToAll(target, [&](Component& component) {
        // An earlier component's handler may have destroyed the other side, so this is asked
        // before each call.
        if (!otherLife.alive()) return;
        switch (touch) {
        case Touch::Enter: return component.OnTriggerEnter(other);
        case Touch::Stay: return component.OnTriggerStay(other);
        case Touch::Exit: return component.OnTriggerExit(other);
        }
    });
}

void Lifecycle::SendContact(Object& target, Touch touch, const Contact& contact) {
    SendToAll(target, [&](Component& component) {
        switch (touch) {
        case Touch::Enter: return component.OnContactEnter(contact);
        case Touch::Stay: return component.OnContactStay(contact);
        case Touch::Exit: return component.OnContactExit(contact);
        }
    });
}

void Lifecycle::SendJointBreak(Object& target, float force) {
    SendToAll(target, [force](Component& component) { component.OnJointBreak(force); });
}

void Lifecycle::SendMessage(Object& target, const Message& message) {
    SendToAll(target, [&](Component& component) { component.OnMessage(message); });
}

// Waking and sleeping. Any handler may change anything, so each step looks at the state afresh.

bool Lifecycle::MayWake(const Component& component) {
    return component.object_->activeInHierarchy_ && !component.dying_ && !component.object_->IsDying();
}

void Lifecycle::Wake(const RefList<Component>& components) {
    for (const bool first : {true, false})
        for (Component* component : components)
            if (component && component->WakesFirst() == first) Wake(*component);
}

void Lifecycle::Wake(Component& component) {
    if (!component.created_ && MayWake(component)) {
        // Set before the call, so that a nested Wake from within OnCreate cannot create it twice.
        component.created_ = true;
        Guarded(component, &Component::OnCreate);
    }
    // OnCreate may have disabled or destroyed the component or deactivated its object, and a
    // nested Wake may have made it live already.
    if (!component.enabled_ || component.live_ || !MayWake(component)) return;
    component.live_ = true;
    // A component enabled again after its start goes straight back to the tick lists; one not yet
    // started waits for RunStarts.
    if (component.started_) List(component);
    else starting_.emplace_back(component);
    Guarded(component, &Component::OnEnable);
}

void Lifecycle::Sleep(const RefList<Component>& components) {
    for (const bool first : {false, true}) {
        for (Component* component : components) {
            // An earlier OnDisable may have activated the object again, and then this component
            // must stay awake.
            if (!component || component->WakesFirst() != first || component->object_->activeInHierarchy_) continue;
            component->StopAllRoutines();
            Disable(*component);
        }
    }
}

void Lifecycle::Disable(Component& component) {
    if (!component.live_) return;
    component.live_ = false;
    for (const Phase phase : kPhases) Unlist(component, phase, Component::kUnlisted);
    for (const auto& [event, id] : std::exchange(component.subscriptions_, {}))
        if (event) event->Remove(id);
    Guarded(component, &Component::OnDisable);
}

// The per-tick handlers.

void Lifecycle::RunStarts() {
    while (!starting_.empty()) {
        // The batch is swapped out, so what OnStart enables lands in a fresh list that the outer
        // loop takes next.
        for (Component* component : std::exchange(starting_, {})) {
            // A component disabled meanwhile is dropped, and Wake queues it again later. If it was
            // disabled and enabled again before its start, it is queued twice, and `started_`
            // stops the second.
            if (!component || !component->live_ || component->started_) continue;
            component->started_ = true;
            // Listed before OnStart, so that if OnStart disables the component, Disable finds its
            // slots and clears them.
            List(*component);
            Guarded(*component, &Component::OnStart);
        }
    }
}

void Lifecycle::List(Component& component) {
    for (const Phase phase : kPhases) {
        int& slot = component.tickSlots_[int(phase)];
        // This also passes over kNoHandler, so a handler struck off with that mark is not listed
        // again.
        if (slot != Component::kUnlisted) continue;
        slot = Count(handlers_[int(phase)]);
        handlers_[int(phase)].push_back(&component);
    }
}

void Lifecycle::Unlist(Component& component, Phase phase, int mark) {
    int& slot = component.tickSlots_[int(phase)];
    if (slot < 0) return;
    // Only a gap is left, because erasing would shift the slots under a Run in progress.
    handlers_[int(phase)][slot] = nullptr;
    hasGaps_[int(phase)] = true;
    slot = mark;
}

void Lifecycle::Compact(Phase phase) {
    if (!std::exchange(hasGaps_[int(phase)], false)) return;
    std::vector<Component*>& list = handlers_[int(phase)];
    std::erase(list, nullptr);
    // From {A, null, B}, B moves from slot 2 to 1 and its stored place must follow, or a later
    // Unlist would clear the wrong entry.
    for (int slot = 0; slot < Count(list); ++slot) list[slot]->tickSlots_[int(phase)] = slot;
}

void Lifecycle::Run(Phase phase) {
    constexpr std::array kHandlers{&Component::OnPhysicsStep, &Component::OnFrame, &Component::OnLateFrame};
    const std::vector<Component*>& list = handlers_[int(phase)];
    // Those that are enabled meanwhile are appended, and wait for the next tick.
    for (int slot = 0, count = Count(list); slot < count; ++slot)
        if (Component* component = list[slot]) Guarded(*component, kHandlers[int(phase)]);
    Compact(phase);
}

// Destruction.

void Lifecycle::RunDestruction() {
    std::erase_if(timed_, [this](const TimedDestruction& entry) {
        const bool due = Time::HasReached(entry.time);
        if (due) doomedObjects_.push_back(entry.object);
        return due || !entry.object;
    });
    while (!doomedObjects_.empty() || !doomedComponents_.empty()) {
        for (Component* component : std::exchange(doomedComponents_, {}))
            if (component) DestroyNow(*component);
        DestroyNow(std::exchange(doomedObjects_, {}));
    }
}

void Lifecycle::DestroyNow(Component& component) {
    if (component.dying_) return;
    Finish(component);
    if (!component.alive()) return; // Its last handlers destroyed the whole object.
    std::erase(component.object_->components_, &component);
    component.Expire();
    buried_.emplace_back(&component);
}

void Lifecycle::DestroyNow(const RefList<Object>& roots) {
    // The mark covers the whole tree through IsDying, and it is set on all roots before any
    // handler runs, so nothing in them can wake in between.
    for (Object* root : roots)
        if (root) root->dying_ = true;
    const RefList<Component> components = ComponentsOf(roots);

    // The game's handlers go first, while bodies and colliders still work. They may move things in or out.
    while (FinishTrees(roots, false) || FinishTrees(roots, true)) {
    }
    for (Object* root : roots)
        if (root) Bury(*root);
    // What was moved out after it had been disabled lives on.
    Wake(components);
}

// True means that another round is needed, as handlers may have added or moved in components.
// Finished ones are marked dying and not listed again, so without newcomers the rounds end.
bool Lifecycle::FinishTrees(const RefList<Object>& roots, bool engineComponents) {
    RefList<Component> components = ComponentsOf(roots);
    std::erase_if(components, [=](Component* each) { return each->dying_ || each->WakesFirst() != engineComponents; });
    // All are disabled before any gets OnDestroy. IsDying is asked again for each, as a handler
    // may have moved its object out of the tree.
    for (Component* component : components)
        if (component && component->object_->IsDying()) Disable(*component);
    for (Component* component : components)
        if (component && component->object_->IsDying()) Finish(*component);
    return !components.empty();
}

void Lifecycle::Finish(Component& component) {
    component.dying_ = true;
    component.StopAllRoutines();
    Disable(component);
    if (std::exchange(component.created_, false)) Guarded(component, &Component::OnDestroy);
}

void Lifecycle::Bury(Object& root) {
    // Must come first, since Siblings() needs the parent or scene that is cleared next.
    std::erase(root.Siblings(), &root);
    root.parent_ = nullptr;
    root.scene_ = nullptr;
    root.held_ = true;
    ExpireTree(root);
    buried_.emplace_back(&root);
}

void Lifecycle::ExpireTree(Object& object) {
    --objectCount_;
    object.activeInHierarchy_ = false;
    object.Expire();
    object.transform_.Expire();
    for (Component* component : object.components_) component->Expire();
    for (Object* child : object.children_) ExpireTree(*child);
}

void Lifecycle::FreeDestroyed() { buried_.clear(); }

} // namespace bw
