#pragma once

#include "engine/widgets/controls/button.h"
#include "engine/widgets/controls/toggle.h"
#include "game/hud/cursors_manager.h"

namespace bw {

/// A button that changes the mouse cursor while it can be used.
class UIButton : public Button {
public:
    CursorsManager::CursorType m_cursorType = CursorsManager::CursorType::HOVER;

    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;
};

/// A toggle that changes the mouse cursor, and clicks.
class UIToggle : public Toggle {
public:
    CursorsManager::CursorType m_cursorType = CursorsManager::CursorType::HOVER;

    void Submit() override;
    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;
};

/// Changes the mouse cursor over anything else.
class UIChangeCursor : public Component, public HoverHandler {
public:
    CursorsManager::CursorType cursorType = CursorsManager::CursorType::HOVER;

    void OnPointerEnter(const PointerEvent& /*event*/) override { CursorsManager::Apply(cursorType); }
    void OnPointerExit(const PointerEvent& /*event*/) override {
        CursorsManager::Apply(CursorsManager::CursorType::NORMAL);
    }
};

} // namespace bw
