#pragma once

#include "engine/scene/component.h"

namespace bw {

/// Calls the components' handlers at the right moments, and sees objects and components out of the world.
/// Only the engine talks to it.
class Lifecycle {
public:
    enum class Phase { PhysicsStep, Frame, LateFrame };
    enum class Touch { Enter, Stay, Exit };

    /// Starts every enabled component that has not started, also those that this enables.
    void RunStarts();
    /// Calls one per-tick handler of every started component that has it, in the order in which they became ready.
    void Run(Phase phase);
    /// Carries out the destructions that are due.
    void RunDestruction();
    /// Frees what has been destroyed. No handler may be executing.
    void FreeDestroyed();

    // Physics callbacks, for each component of an active object.
    static void SendTrigger(Object& target, Touch touch, Collider& other, const Tracked& otherLife);
    static void SendContact(Object& target, Touch touch, const Contact& contact);
    static void SendJointBreak(Object& target, float force);

    /// Destroys several trees as one, so that their handlers can still reach each other.
    void DestroyNow(const RefList<Object>& roots);
    int objectCount() const { return objectCount_; }

private:
    friend class Component;
    friend class Object;
    friend class Scene;

    struct TimedDestruction {
        Ref<Object> object;
        double time;
    };

    template <class Call>
    static void Guarded(Component& component, Call call);
    template <class Call>
    static void SendToAll(Object& target, Call call);
    static void SendMessage(Object& target, const Message& message);

    void Wake(const RefList<Component>& components);
    void Wake(Component& component);
    void Sleep(const RefList<Component>& components);
    void Disable(Component& component);
    void List(Component& component);
    void Unlist(Component& component, Phase phase, int mark);
    void Compact(Phase phase);
    static bool MayWake(const Component& component);

    void DestroyNow(Component& component);
    void Finish(Component& component);
    /// Runs the last handlers of the game's components in these trees, or of the engine's. False if there were none.
    bool FinishTrees(const RefList<Object>& roots, bool engineComponents);
    void Bury(Object& root);
    void ExpireTree(Object& object);

    std::array<std::vector<Component*>, 3> handlers_;
    std::array<bool, 3> hasGaps_{};
    RefList<Component> starting_;
    RefList<Object> doomedObjects_;
    RefList<Component> doomedComponents_;
    std::vector<TimedDestruction> timed_;
    std::vector<std::unique_ptr<Tracked>> buried_;
    int objectCount_ = 0;
};

} // namespace bw
