#pragma once

#include "engine/scene/component.h"
#include "engine/widgets/cursor.h"

namespace bw {

/// The scene's table of mouse cursors.
class CursorsManager : public Component {
public:
    enum class CursorType { NORMAL, HOVER, ROTATE };

    struct CursorData {
        CursorType cursorType = CursorType::HOVER;
        Cursor::Mode cursorMode = Cursor::Mode::Software;
        Vec2 hotSpot;
        Ref<Sprite> texture;
    };

    std::vector<CursorData> cursors;

    /// Empty when the scene has none.
    static Ref<CursorsManager> GetInstance();
    /// Shows that cursor. Without a table, or without such an entry, the cursor stays as it is.
    static void Apply(CursorType type);

    /// The first of that type; null when there is none.
    const CursorData* GetCursorByType(CursorType type) const;

private:
    void OnEnable() override { Apply(CursorType::NORMAL); }
};

} // namespace bw
