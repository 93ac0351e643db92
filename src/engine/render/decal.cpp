/*
 * Puts a decal on the draw list only if its width, height and range are all positive.
 */
#include "engine/render/decal.h"

#include "engine/render/draw_list.h"

namespace bw {

void Decal::Collect(DrawList& list) const {
    if (size.x > 0 && size.y > 0 && range > 0) list.Add(*this);
}

} // namespace bw
