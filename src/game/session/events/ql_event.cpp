#include "game/session/events/ql_event.h"

#include "engine/core/log.h"

namespace bw {

namespace {

template <class... Classes>
bool IsOneOf(const QlEvent& event) {
    return ((typeid(event) == typeid(Classes)) || ...);
}

} // namespace

void QlEvent::Trace(std::string_view what) const {
    if (showLog) Log::Info("Event {}{}", name, what);
}

void QlEvent::TraceChange(Change change) const {
    const std::string_view listener = IsOneOf<QlEventVehicle>(*this) ? "VehicleFunction" : "VoidFunction";
    if (change == Change::Add && IsOneOf<QlEventStringFloat, QlEventIntInt, QlEventVehicleFloat>(*this))
        Trace(" --- operator +(QlEventVoid a, VoidFunction b)");
    else Trace(fmt::format(" --- {}({} b)", change == Change::Add ? "Add" : "Remove", listener));
}

bool QlEvent::BeginRun(int listenerCount) const {
    Trace(" --- Run()");
    if (isLocked) Trace(" is locked - it will not be called");
    else if (listenerCount == 0) Trace(" will be not called - no listeners");
    else if (showLog) Log::Info("Calling event {} for {} listeners...", name, listenerCount);
    return !isLocked && listenerCount > 0;
}

} // namespace bw
