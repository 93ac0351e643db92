/*
 * Hides rows before destroying them, and clears a container from its end.
 */
#include "game/ui/frame/rows.h"

namespace bw {

void RemoveRow(Object& row) {
    row.SetActive(false);
    row.Destroy();
}

void ClearRows(Object& container, int kept) {
    // With five children and `kept` 2, this removes indices 4, 3 and 2.
    for (int i = container.childCount() - 1; i >= kept; --i) RemoveRow(container.ChildAt(i));
}

} // namespace bw
