#pragma once

#include "engine/scene/component.h"

namespace bw {

/// Fades the HUD's own controls out while a panel of the scene's `ScreenManager` is open, so that none shows through a
/// see-through panel, and no finger reaches them meanwhile. It leaves their activity alone, which others switch.
class HiddenUnderPanels : public Component {
public:
    RefList<Object> parts;

private:
    void OnLateFrame() override;

    bool hidden_ = false;
};

} // namespace bw
