#pragma once

#include "engine/core/containers.h"
#include "engine/input/input.h"
#include "engine/widgets/pointer.h"

namespace bw {

/// Turns what fingers and the mouse do into presses, clicks, drags and hovers.
class PointerRouter {
public:
    void Update();
    /// The nearest object from `target` upwards that takes presses.
    static Ref<Object> PressReceiver(Ref<Object> target);

private:
    struct Pointer {
        PointerEvent event;
        Ref<Object> pressed, dragged;
        RefList<Object> hovered;
    };

    void Apply(const PointerChange& change);
    static void Press(Pointer& pointer);
    static void Drag(Pointer& pointer);
    static void Release(Pointer& pointer);
    static void Hover(Pointer& pointer, Ref<Object> target);

    OrderedMap<int, Pointer> pointers_;
};

} // namespace bw
