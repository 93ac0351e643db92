#pragma once

#include "engine/core/event.h"

namespace bw {

/// A control's event. `Add` and `Clear` concern the listeners that rules bind at run time; those that a screen's
/// builder wires go into `authored`, are called first, and outlast a `Clear`.
template <class... Args>
class WidgetEvent : public Event<Args...> {
public:
    Event<Args...> authored;

    void Raise(Args... args) const {
        authored.Raise(args...);
        Event<Args...>::Raise(args...);
    }
};

} // namespace bw
