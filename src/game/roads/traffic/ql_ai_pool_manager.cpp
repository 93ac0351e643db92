/*
 * Keeps idle cars in a queue that fills at the back and empties at the front, so use rotates
 * through the whole pool.
 */
#include "game/roads/traffic/ql_ai_pool_manager.h"

#include "engine/scene/find.h"

namespace bw {

Ref<QLAIPoolManager> QLAIPoolManager::GetInstance() { return FindCached<QLAIPoolManager>(); }

void QLAIPoolManager::OnCreate() {
    for (const Ref<Object> car : object().children()) queue.push_back(car);
}

Ref<Object> QLAIPoolManager::GetItem() {
    if (queue.empty()) return {};
    const Ref<Object> car = queue.front();
    queue.pop_front();
    return car;
}

void QLAIPoolManager::SetItem(Object& car) {
    // A car queued twice could be handed out again while it is already on the road.
    if (Contains(queue, &car)) return;
    queue.emplace_back(car);
    car.SetParent(object());
    car.transform().SetLocalPosition(kZero);
}

} // namespace bw
