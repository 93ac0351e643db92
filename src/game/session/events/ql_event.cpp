/*
 * Holds the part of a run that needs no payload type: it decides whether listeners are called,
 * testing the lock before the count, and logs only while `showLog` is set.
 */
#include "game/session/events/ql_event.h"

#include "engine/core/log.h"

namespace bw {

void QlEvent::Trace(std::string_view what) const {
    if (showLog) Log::Info("Event {}{}", name, what);
}

bool QlEvent::BeginRun(int listenerCount) const {
    Trace(" --- Run()");
    if (isLocked) Trace(" is locked - it will not be called");
    else if (listenerCount == 0) Trace(" will be not called - no listeners");
    else if (showLog) Log::Info("Calling event {} for {} listeners...", name, listenerCount);
    return !isLocked && listenerCount > 0;
}

} // namespace bw
