#pragma once

#include "engine/core/geometry.h"
#include "engine/core/ref.h"

#include <vector>

namespace bw {

class Graphic;
class Object;
class Selectable;

/// A graphic or a control, with what it inherits from the objects above it.
struct DrawnWidget {
    Graphic* graphic = nullptr;
    Selectable* control = nullptr;
    float alpha = 1;
    float canvasScale = 1;
    Rect clip;            ///< Pixels from the bottom left.
    bool clipped = false; ///< By more than the screen.
    bool blocksPointers = true;
};

/// Everything that is enabled on any canvas, back to front. It holds only until a handler runs.
std::vector<DrawnWidget> CollectDrawnWidgets();
Ref<Object> TopmostAt(const std::vector<DrawnWidget>& widgets, Vec2 pixel);
/// Of no size where they do not overlap.
Rect Intersection(const Rect& a, const Rect& b);

} // namespace bw
