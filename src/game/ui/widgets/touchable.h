#pragma once

#include "engine/widgets/graphics/graphic.h"

namespace bw {

/// Draws nothing, but takes pointers all over its rectangle.
class Touchable : public Graphic {
public:
    void Paint(Painter& /*painter*/) const override {}
};

} // namespace bw
