/*
 * Finds the scene's cursor table and sets the mouse cursor from the first entry of the wanted
 * type.
 */
#include "game/hud/cursors_manager.h"

#include "engine/scene/find.h"

namespace bw {

Ref<CursorsManager> CursorsManager::GetInstance() { return FindCached<CursorsManager>(); }

void CursorsManager::Apply(CursorType type) {
    const Ref<CursorsManager> table = GetInstance();
    const CursorData* cursor = table ? table->GetCursorByType(type) : nullptr;
    if (cursor) Cursor::Set(cursor->texture, cursor->hotSpot, cursor->cursorMode);
}

const CursorsManager::CursorData* CursorsManager::GetCursorByType(CursorType type) const {
    const auto found = std::ranges::find(cursors, type, &CursorData::cursorType);
    // Points into `cursors`, so the result must not be kept across a change to that list.
    return found == cursors.end() ? nullptr : &*found;
}

} // namespace bw
