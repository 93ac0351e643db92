#include "game/ground/pit/digging_finish_trigger.h"

#include "engine/physics/collider.h"

namespace bw {
namespace {

/// A collider that is switched off, or whose object is, never reports its exit.
bool StillThere(const Object& object) {
    if (!object.activeInHierarchy()) return false;
    return std::ranges::any_of(object.GetAll<Collider>(), [](Ref<Collider> collider) {
        return collider->activeAndEnabled();
    });
}

} // namespace

bool DiggingFinishTrigger::IsClear() {
    for (const Ref<Object> inside : canFinish.Alive())
        if (!StillThere(*inside)) canFinish.Remove(inside);
    return !canFinish.AnyAlive();
}

void DiggingFinishTrigger::OnTriggerEnter(Collider& other) { canFinish.Add(other.object()); }

void DiggingFinishTrigger::OnTriggerExit(Collider& other) { canFinish.Remove(other.object()); }

} // namespace bw
