#pragma once

#include "engine/core/color.h"
#include "engine/widgets/widget_rect.h"

namespace bw {

class Painter;

/// Something that is drawn in its rectangle while it is enabled.
class Graphic : public Widget {
public:
    Color color = kWhite;
    Color tint = kWhite;       ///< Multiplies the colour. The control that targets this graphic sets it.
    bool takesPointers = true; ///< Pointers stop here, and reach nothing that is drawn behind.

    virtual void Paint(Painter& painter) const = 0;
};

} // namespace bw
