/*
 * Finds the two hub objects and raises `OnRefreshResources` every five seconds through a routine
 * that `OnStart` begins.
 */
#include "game/session/events/events_manager.h"

#include "engine/scene/find.h"

namespace bw {

namespace {

constexpr float kRefreshPeriod = 5; ///< Seconds.

} // namespace

Ref<EventsManager> EventsManager::Instance() { return FindCached<EventsManager>(); }

void EventsManager::ChangeSteeringType(std::string_view vehicle, std::string_view steeringType) {
    OnChangeSteeringType.Raise(std::string(vehicle), std::string(steeringType));
}

void EventsManager::OnStart() { StartRoutine(KeepRefreshing()); }

Routine EventsManager::KeepRefreshing() {
    for (;;) {
        co_await Seconds(kRefreshPeriod);
        // Checked after the wait, so a hub that is disabled when a beat is due ends the routine
        // without raising the event.
        if (!enabled()) co_return;
        RefreshResources();
    }
}

Ref<ErrorEventsManager> ErrorEventsManager::Instance() { return FindCached<ErrorEventsManager>("ErrorEventsManager"); }

} // namespace bw
