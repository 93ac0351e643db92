/*
 * Maps a row to a scroll position: of 10 rows, index 1 gives 1, index 5 gives 0.5 and index 9
 * gives 0.
 */
#include "engine/core/math.h"
#include "game/ui/dealer/ui_dealer.h"

#include <algorithm>

namespace bw {

float DealerScrollPosition(int index, int count) {
    if (index < 0) return 0;
    // Index 0 would give 9/8 there, hence the clamp. The `max` prevents a division by zero with
    // two rows.
    return Clamp(float(count - 1 - index) / float(std::max(count - 2, 1)), 0, 1);
}

} // namespace bw
